/*
 * Runs a modal search over a statement supplied by the caller and returns one column of the picked
 * row. Open shows the window, FormShow runs the statement, and each search sets the WordSearch
 * parameter and reopens the same Query. Query, ResultField and WordSearch must therefore be set
 * before Open, which closes the query on the way out. A click on a column title rewrites the
 * statement's ordering through OrdenaGrid, which also serves other grids over a dataset model.
 */
#include "lookup/C_PesquisaGlobal.h"

#include "platform/db/SqlComposicao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace sql = quaro::db::sql;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_PesquisaGlobalBase(QStringLiteral("F_PesquisaGlobal"),
                            QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobalBase", "&Pesquisar")), parent)
{
    resize(426, 336);

    Label1 = new QLabel(Panel1);
    RadioButton1 = new QRadioButton(Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    Word_Search->setText(QStringLiteral("%"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* barra = new QVBoxLayout(Panel1);
    auto* modos = new QHBoxLayout;
    modos->addWidget(Label1);
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addWidget(RadioButton3);
    modos->addStretch();
    auto* busca = new QHBoxLayout;
    busca->addWidget(Word_Search, 1);
    busca->addWidget(B_Pesquisa);
    barra->addLayout(modos);
    barra->addLayout(busca);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2 = PopupMenu2->addAction(QString());
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcut(QKeySequence(Qt::Key_Return));

    ligaMenu(DBGrid1, PopupMenu1);
    ligaMenu(Panel1, PopupMenu2);
    ativaAtalhos();

    quaro::ui::connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this](bool) { B_PesquisaClick(); });
    // Unlike the button, the menu action moves on to the grid after searching, so the user can
    // pick a row from the keyboard.
    quaro::ui::connectGuarded(Pesquisar2, &QAction::triggered, this, [this](bool) {
        B_PesquisaClick();
        DBGrid1->setFocus();
    });
    // Texts are set last, because the method needs every widget and action above to exist;
    // changeEvent calls it again when the language changes.
    retranslate_TF_PesquisaGlobal();
}

void TF_PesquisaGlobal::retranslate_TF_PesquisaGlobal()
{
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}

void TF_PesquisaGlobal::changeEvent(QEvent* event)
{
    TF_PesquisaGlobalBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobal();
}

// A different column starts ascending, even when the previous one was descending.
Qt::SortOrder TF_PesquisaGlobal::ordemDoClique(bool mesmaColuna, Qt::SortOrder anterior) const
{
    // A second click on the same title turns the order round.
    return mesmaColuna && anterior == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

QVariant TF_PesquisaGlobal::Open()
{
    // Closes the query on every way out, including an exception. The close has to swallow its own
    // errors, because one leaving a destructor would terminate the program.
    struct Fecha {
        quaro::db::Query* q;
        ~Fecha()
        {
            try { q->close(); } catch (...) {}
        }
    } fecha{Query};

    if (executa() != QDialog::Accepted) return {};
    // An accepted dialog can still have no current row, for instance when the search found
    // nothing.
    if (!Query->active() || Query->isEmpty() || Query->recNo() < 0) return {};
    QVariantList linha;
    // Values are copied while the query is still open, and Results is replaced only after the
    // returned value has been read, so a failure in between leaves the earlier Results intact.
    for (int i = 0; i < Query->fieldCount(); ++i) linha << Query->fields(i).value();
    const QVariant resultado = valorAtual(ResultField);
    Results = linha;
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // Index counts from 1: with five columns, 1 to 5 give a value while 0 and 6 give null.
    if (index < 1 || index > Results.size()) return {};
    return Results.at(index - 1);
}

void TF_PesquisaGlobal::ajustaParametro(const QString& texto)
{
    // The typed text is part of a LIKE pattern: its % and _ are wildcards, a backslash is itself.
    const QString t = sql::padraoLike(texto);
    QString padrao;
    // For ANA the three modes give %ANA%, ANA% and %ANA. Empty text leaves only wildcards, which
    // match any text that is not null.
    if (RadioButton1->isChecked()) padrao = QLatin1Char('%') + t + QLatin1Char('%');
    else if (RadioButton2->isChecked()) padrao = t + QLatin1Char('%');
    else padrao = QLatin1Char('%') + t;
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(padrao);
}

// The text is upper-cased and trimmed before it becomes a pattern, so " ana " in content mode
// searches for %ANA%. Reopening the query is what applies the new parameter.
void TF_PesquisaGlobal::B_PesquisaClick()
{
    const QString texto = Word_Search->text();
    if (texto.contains(QChar(0))) quaro::ui::recusaErro(sql::mensagemTextoComNulo());
    quaro::ui::WaitCursor espera;
    // Letter by letter, as the statement's upper() on the server side does.
    ajustaParametro(sql::maiusculasSimples(texto).trimmed());
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::FormShow()
{
    // The shortcut action is off without the search bar, since such a statement has no parameter
    // for a search to fill.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        // The parameter needs a value before the open below; the empty text makes the first list
        // unfiltered. The radio buttons are not reset here, so the mode chosen last time still
        // applies.
        ajustaParametro(QString());
    } else {
        Panel1->hide();
        DBGrid1->setFocus();
    }
    quaro::ui::WaitCursor espera;
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna) { OrdenaGrid(DBGrid1, coluna); }

void OrdenaGrid(QTableView* Grid, int Column)
{
    // A null grid, a missing model and a model of another type all end up as null here and are
    // ignored.
    auto* modelo = Grid ? qobject_cast<quaro::ui::DatasetModel*>(Grid->model()) : nullptr;
    if (!modelo || !modelo->query()) return;
    quaro::db::Query& q = *modelo->query();
    // Column counts from 0, unlike ResultField.
    if (!q.active() || Column < 0 || Column >= q.fieldCount()) return;

    quaro::ui::WaitCursor espera;
    // Statement and parameters are copied before anything changes, because the recovery below
    // needs both; the field name is also read while the query is open.
    const QStringList anterior = q.sql();
    const bool temParametros = !q.params().isEmpty();
    const quaro::db::Params copia = q.params();
    // The condition and anything after the ORDER BY stay; found by the statement's own structure,
    // so sub-selects, comments and literals never count as its WHERE or ORDER BY.
    const QString novo = sql::ordenaInstrucao(anterior.join(QLatin1Char('\n')), q.fields(Column).fieldName());

    try {
        q.close();
        q.setSql(novo.split(QLatin1Char('\n')));
        // Parameters go back after the new statement is set and before the open, so that the
        // sorted list keeps the current filter.
        if (temParametros) q.setParams(copia);
        q.open();
    } catch (const std::exception&) {
        quaro::ui::erro(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"));
        q.setSql(anterior);
        if (temParametros) q.setParams(copia);
        // If the earlier statement fails to reopen too, that error leaves from here and the silent
        // abort below is not reached.
        q.open();
        quaro::ui::Abort();
    }
}
