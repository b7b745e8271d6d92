#pragma once
// TF_Parametros_Materiais_Historico: the change history of one company's parameter record, its
// configuration row and its companion lists, as the database records it (the triggers of
// db/deploy/historico_parametros.sql). Newest save first; each save with its time and login and
// its changes beneath it, every column under the caption the editor gives it and every value as
// the editor shows it. Filter by column and period; print through the module's listings; CSV.
//
// TCatalogoHistorico reads the captions and the way of showing each column from the editor's
// declared controls at run time, so a control added to a page is named here without a second list.
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
namespace quaro::db { class Query; }
namespace Ui { class Historico_Parametros; }

class TCatalogoHistorico {
    Q_DECLARE_TR_FUNCTIONS(TCatalogoHistorico)
public:
    // The data-aware controls under `editor` (its pages and its header panel).
    explicit TCatalogoHistorico(QWidget* editor = nullptr);

    // "TABELA|COLUNA" of a column; "TABELA|" of a whole list.
    static QString chave(const QString& tabela, const QString& coluna);

    // The caption of a change: the editor's caption of the column, the list's name with the row.
    QString legenda(const QString& tabela, const QString& coluna, const QString& linha) const;
    // A recorded value as the editor shows it: ticked / unticked, the caption of a radio item or
    // of a combo item, a date as dd/mm/yyyy; a whole list row as a short text.
    QString valor(const QString& tabela, const QString& coluna, const QString& bruto) const;
    // What the column filter offers: (caption, key), sorted by caption; lists last.
    QList<QPair<QString, QString>> campos() const;

private:
    QHash<QString, QPointer<QWidget>> m_controles;   // key -> the control that edits the column
    QHash<QString, QString> m_legendas;              // key -> caption
};

class TF_Parametros_Materiais_Historico : public QDialog {
    Q_OBJECT
public:
    // `editor`: the parameters editor whose controls name the columns.
    explicit TF_Parametros_Materiais_Historico(QWidget* editor, QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Historico() override;

    std::unique_ptr<Ui::Historico_Parametros> ui;
    // The declared widgets the handlers use.
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Exporta = nullptr;
    QToolButton* B_Fecha = nullptr;
    QComboBox* cbCampo = nullptr;
    QDateEdit* edtDe = nullptr;
    QDateEdit* edtAte = nullptr;
    QPushButton* B_Filtra = nullptr;
    QTableView* grdHistorico = nullptr;
    quaro::db::Query* Q_Historico = nullptr;
    QStandardItemModel* Modelo = nullptr;   // what the grid shows (and the listing prints)

    // Shows the history of a company (and of the installation-wide settings).
    void Abre(const QVariant& codigoEmpresa);
    // Reads again with the column and the period of the filter bar.
    void B_FiltraClick();
    void B_ImprimeClick();
    void B_ExportaClick();
    // Writes the rows shown as CSV (";" between fields, UTF-8).
    void exportaCsv(const QString& arquivo) const;

    // Asks for the CSV file's name; empty: cancelled. Tests replace it.
    std::function<QString(QWidget*)> perguntaArquivo;

    const TCatalogoHistorico& catalogo() const { return m_catalogo; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Parametros_Materiais_Historico();
    void preencheCampos();
    void leHistorico();

    QPointer<QWidget> m_editor;
    TCatalogoHistorico m_catalogo;
    QVariant m_empresa;
};
