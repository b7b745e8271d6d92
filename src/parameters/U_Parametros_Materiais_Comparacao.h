#pragma once
// TF_Parametros_Materiais_Comparacao: two companies' parameters (or a file's and a company's) side
// by side, every setting under the editor's caption and pages, values as the editor shows them and
// the companion lists compared row by row. The user ticks settings, whole pages or whole lists and
// copies them into the target (U_Parametros_Materiais_Transferencia.h does the copy); the result
// prints as the other listings and exports as CSV.
#include "parameters/U_Parametros_Materiais_Transferencia.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
namespace Ui { class Comparacao_Parametros; }

class TF_Parametros_Materiais_Comparacao : public QDialog {
    Q_OBJECT
public:
    // `editor`: the parameters editor whose controls name and group the settings.
    explicit TF_Parametros_Materiais_Comparacao(QWidget* editor, QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Comparacao() override;

    std::unique_ptr<Ui::Comparacao_Parametros> ui;
    QToolButton* B_Copia = nullptr;
    QToolButton* B_ExportaArquivo = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exporta = nullptr;
    QToolButton* B_Sair = nullptr;
    QComboBox* cbOrigem = nullptr;
    QComboBox* cbDestino = nullptr;
    QPushButton* B_Arquivo = nullptr;
    QPushButton* B_Compara = nullptr;
    QCheckBox* chkSomenteDiferencas = nullptr;
    QLineEdit* edtLocaliza = nullptr;
    QLabel* lblResumo = nullptr;
    QTreeView* grdComparacao = nullptr;
    QStandardItemModel* Modelo = nullptr;

    // Reads the companies the login may see into both boxes: the source and the target preselected.
    void Abre(const QVariant& origem, const QVariant& destino);
    // Reads both sides (one statement) and fills the grid.
    void B_ComparaClick();
    // Takes a parameters file as the source.
    void B_ArquivoClick();
    void LeArquivoDeOrigem(const QString& caminho);
    // Copies the ticked settings into the target; the grid is read again after a copy.
    void B_CopiaClick();
    void B_ExportaArquivoClick();
    void B_ImprimeClick();
    void B_ExportaClick();
    void exportaCsv(const QString& arquivo) const;

    // The settings ticked (as the copy takes them).
    QSet<QString> Escolhas() const;
    // Ticks a setting ("TABELA|COLUNA"), a whole list ("TABELA|") or every setting under a page.
    void Marca(const QString& escolha, bool marcado = true);
    void MarcaPagina(const QString& pagina, bool marcado = true);
    const QList<transferencia_parametros::Item>& itens() const { return m_itens; }

    // The file a parameters file is read from; empty: cancelled. Tests replace it.
    std::function<QString(QWidget*)> perguntaArquivoDeOrigem;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Parametros_Materiais_Comparacao();
    void preencheGrade();
    void itemMudou(QStandardItem* item);
    QVariant empresa(const QComboBox* caixa) const;
    void criaCatalogo();
    QList<QStringList> linhasMostradas() const;

    QPointer<QWidget> m_editor;
    std::unique_ptr<TCatalogoHistorico> m_catalogo;
    QList<TCatalogoHistorico::Coluna> m_colunas;   // the stored columns, read once
    bool m_retraduzindo = false;
    std::optional<transferencia_parametros::Conjunto> m_arquivo;   // the file chosen as source
    QString m_nomeArquivo;
    transferencia_parametros::Conjunto m_origem, m_destino;
    QList<transferencia_parametros::Item> m_itens;
    QSet<QString> m_marcadas;
    bool m_preenchendo = false;
};
