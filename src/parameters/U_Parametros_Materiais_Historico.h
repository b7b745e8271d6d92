#pragma once
// TF_Parametros_Materiais_Historico: the change history of one company's parameter record, its
// configuration row and its companion lists, as the database records it (the triggers of
// db/deploy/historico_parametros.sql). Newest save first; each save with its time and login and
// its changes beneath it, every column under the caption the editor gives it and every value as
// the editor shows it. Filter by column and period; print through the module's listings; CSV.
//
// TCatalogoHistorico reads the captions and the way of showing each column from the editor's
// declared controls at run time, so a control added to a page is named here without a second list.
// What no control edits (columns the module carries unchanged, keys the editor shows through
// another column, a time kept as a fraction of a day) is declared in one table of the .cpp, and so
// are the tables a coded value's description comes from.
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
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

// One recorded change: its table, its list row (empty for the record), its column (empty for a
// whole list row) and the values before and after; a secret column is recorded as changed, its
// values never.
struct TAlteracaoHistorico {
    QString tabela, linha, coluna, antes, depois;
    bool secreto = false;
};

class TCatalogoHistorico {
    Q_DECLARE_TR_FUNCTIONS(TCatalogoHistorico)
public:
    // A stored column of the record or of the configuration row and its type as the database
    // declares it ("numeric", "character varying", "timestamp without time zone"...).
    struct Coluna {
        QString tabela, coluna, tipo;
    };
    // The stored columns of quaro_mat.parametro_materiais and quaro.config_quaro, in table order.
    static QList<Coluna> colunasGravadas();

    // The data-aware controls under `editor` (its pages and its header panel) name `colunas`.
    explicit TCatalogoHistorico(QWidget* editor = nullptr, const QList<Coluna>& colunas = {});

    // "TABELA|COLUNA" of a column; "TABELA|" of a whole list.
    static QString chave(const QString& tabela, const QString& coluna);

    // The caption of a change: the editor's caption of the column (told apart from another with
    // the same words by the box or page it sits in); the list's name with its row as a user
    // knows it.
    QString legenda(const QString& tabela, const QString& coluna, const QString& linha) const;
    // A recorded value as the editor shows it: ticked / unticked, the caption of a radio item or
    // of a combo item, a code with its description, a date as dd/mm/yyyy, a time of day, a number
    // with a decimal comma; a whole list row as a short text. `registro` gives, when known, the
    // other columns of the record on the same side of the change (the tolerance's unit).
    QString valor(const QString& tabela, const QString& coluna, const QString& bruto,
                  const QHash<QString, QString>& registro = {}) const;
    // Reads what the changes' coded values and list rows are called now: one statement per kind of
    // code they name.
    void carregaDescricoes(const QList<TAlteracaoHistorico>& alteracoes);
    // What the column filter offers: (caption, key), sorted by caption; lists last.
    QList<QPair<QString, QString>> campos() const;

private:
    struct Forma {
        QPointer<QWidget> controle;   // the control that shows the column's value, if any
        QString tipo;                 // the column's type
        int formato = 0;              // how the value is shown when no control says it
        QString referencia;           // the kind of code it holds, if any
    };
    QString descricao(const QString& referencia, const QString& codigo) const;
    QString rotuloDaLinha(const QString& tabela, const QString& linha) const;

    QHash<QString, Forma> m_formas;                  // key -> how its values are shown
    QHash<QString, QString> m_legendas;              // key -> caption
    // kind of code -> stored value -> (code shown, description)
    QHash<QString, QHash<QString, QPair<QString, QString>>> m_descricoes;
    QHash<QString, QString> m_linhas;                // "TABELA|row" -> the row as a user knows it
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
    QToolButton* B_Sair = nullptr;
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
    // Writes the rows shown as CSV (platform/report/Csv.h), each change with its save's time and
    // login, long texts whole.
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
    void ajustaColunas();

    QPointer<QWidget> m_editor;
    TCatalogoHistorico m_catalogo;
    QList<TCatalogoHistorico::Coluna> m_colunas;
    QVariant m_empresa;
};
