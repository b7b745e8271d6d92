/*
 * Opens a caller's statement inside an outer select and lets the user narrow and sort it without
 * touching the statement itself. abre() stores the parts in m_instrucao, opens the query, fills
 * the search bar from the fields that came back and runs the dialog. While it runs, pesquisa() and
 * DBGrid1TitleClick() each replace one part of m_instrucao, rebuild the lines and reopen, so a
 * search keeps the sort and a sort keeps the search. The combo boxes show translated texts, but
 * the statement is built from the untranslated names in their item data.
 */
#include "lookup/C_PesquisaGlobalColunas.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

namespace sql = quaro::db::sql;

namespace {
// The operators with a name, for the translation files (the symbols read the same everywhere).
[[maybe_unused]] const char* const kNomesDosOperadores[] = {
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Contendo"),
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Iniciado"),
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Finalizado"),
};
} // namespace

// The columns of ComboBox1 are unknown until a query has opened, so only the operators are filled
// here. Panel1 and Word_Search are used as they come from the base class, whose constructor has
// already run.
TF_PesquisaGlobalColunas::TF_PesquisaGlobalColunas(const QString& name, const QString& pesquisar1,
                                                   const QStringList& operadores, QWidget* parent)
    : TF_PesquisaGlobalBase(name, pesquisar1, parent)
{
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The user reads the operator in the language of the screen; the search works with its
    // Portuguese name, kept as the item's data.
    for (const QString& o : operadores) ComboBox2->addItem(o, o);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons share the parent Panel1, which makes them exclude each other;
    // checking one at the start means pesquisa() finds a letter case chosen.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* barra = new QHBoxLayout(Panel1);
    barra->addWidget(ComboBox1);
    barra->addWidget(ComboBox2);
    barra->addWidget(Word_Search, 1);
    barra->addWidget(RadioMaiuscula);
    barra->addWidget(RadioMinuscula);
    barra->addWidget(RadioIdentico);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    // The focus moves to the grid only after the search has returned, so a search that throws
    // leaves the user in the search box with the text still there.
    quaro::ui::connectGuarded(Localizar1, &QAction::triggered, this, [this](bool) {
        pesquisarPorAtalho();
        DBGrid1->setFocus();
    });
    retranslate_TF_PesquisaGlobalColunas();
}

void TF_PesquisaGlobalColunas::retranslate_TF_PesquisaGlobalColunas()
{
    // Item data, not the shown text, is the source here: translating an already translated title
    // would fail on the second language change. In the constructor's call this loop has no items
    // to visit.
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemText(i, quaro::lookup::TituloDaColuna(ComboBox1->itemData(i).toString()));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // The lookup key is built at run time, so the names must also stand in kNomesDosOperadores for
    // the translation files. Symbols such as "<=" have no entry and tr() returns them unchanged.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, tr(ComboBox2->itemData(i).toString().toUtf8().constData()));
    Localizar1->setText(tr("&Localizar"));
}

void TF_PesquisaGlobalColunas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobalColunas();
    TF_PesquisaGlobalBase::changeEvent(event);
}

QString TF_PesquisaGlobalColunas::Predicado(const QString& operador, const QString& valor)
{
    return sql::predicado(operador, valor);
}

QVariant TF_PesquisaGlobalColunas::abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                        pgStyle Style, const QString& OrderField)
{
    // Closes the query on every way out of abre(), exceptions included. The returned value is
    // built before this object is destroyed, so valorAtual() still reads an open row. The catch
    // keeps an exception from leaving the destructor, which would end the program.
    struct Fecha {
        quaro::db::Query* q;
        ~Fecha()
        {
            try { q->close(); } catch (...) {}
        }
    } fecha{Query};

    Query->close();
    esqueceTextoDeOutraPesquisa(SQL);
    // Starting from an empty statement drops the search and the sort of the previous run.
    m_instrucao = {};
    m_instrucao.interna = SQL;
    m_instrucao.fechamento = QStringLiteral(") pesquisa");   // PostgreSQL needs a name for the derived table
    if (!OrderField.trimmed().isEmpty()) m_instrucao.ordem = sql::Ordem{OrderField.trimmed()};
    Query->setSql(m_instrucao.linhas());
    try {
        quaro::ui::WaitCursor espera;
        Query->open();
    } catch (...) {
        // The subject is meant for one Open; without this, the next dialog would carry the title
        // of the one that failed.
        esqueceAssunto();
        throw;
    }
    // Must follow the open, because the column list is read from the query's fields.
    aplicaEstilo(Style, DefaultField, DefaultOperator);

    if (executa() != QDialog::Accepted) return {};
    return valorAtual(ResultField);
}

void TF_PesquisaGlobalColunas::aplicaEstilo(pgStyle Style, int DefaultField, int DefaultOperator)
{
    if (Style == pgWordSearch) {
        Panel1->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        // The user reads the column's title; the search uses its name.
        for (const QString& nome : Query->fieldNames()) ComboBox1->addItem(quaro::lookup::TituloDaColuna(nome), nome);
        // The defaults count from 1 and the combo box from 0: DefaultField 2 selects index 1, the
        // second column. A 0 becomes -1, which leaves nothing selected.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    } else {
        Panel1->hide();
        // Disabled along with the hidden bar, so that the grid menu offers no search without a
        // place to type it.
        Pesquisar1->setEnabled(false);
    }
}

void TF_PesquisaGlobalColunas::pesquisa()
{
    sql::Pesquisa p;
    p.coluna = ComboBox1->currentData().toString();
    p.operador = ComboBox2->currentData().toString();   // the untranslated name
    p.valor = Word_Search->text();
    p.caixa = RadioMaiuscula->isChecked()   ? sql::Caixa::Maiusculas
              : RadioMinuscula->isChecked() ? sql::Caixa::Minusculas
                                            : sql::Caixa::Identico;
    if (p.valor.contains(QChar(0))) quaro::ui::recusaErro(sql::mensagemTextoComNulo());
    // Compared as typed (no LIKE, no letter case), a number or date column takes a value of its
    // own type: text that is none is refused here, not by the server, and one that is goes in the
    // server's form ("1,5" is 1.5, "15/03/2024" is 2024-03-15).
    if (p.caixa == sql::Caixa::Identico && !sql::operadorLike(p.operador) && Query->active())
        if (const quaro::db::Field* f = Query->findField(p.coluna)) {
            const quaro::db::DataType tipo = f->dataType();
            if (tipo == quaro::db::DataType::Integer || tipo == quaro::db::DataType::Float
                || tipo == quaro::db::DataType::DateTime) {
                QVariant valor;
                try {
                    // A whole-number column too: 1,5 is no whole number and finds nothing.
                    valor = quaro::db::convertTo(tipo == quaro::db::DataType::DateTime ? tipo : quaro::db::DataType::Float,
                                                 p.valor);
                } catch (const quaro::db::DatabaseError& e) {
                    quaro::ui::recusaErro(e.message());
                }
                if (valor.isNull()) quaro::ui::recusaErro(tr("Informe o valor a pesquisar em %1.").arg(ComboBox1->currentText()));
                // Fifteen significant digits give the shortest usual form of a double: 0.1 is sent
                // as "0.1", without the tail of its binary value. The decimal separator is a point
                // whatever the user's locale.
                p.valor = tipo == quaro::db::DataType::DateTime
                              ? valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              : QString::number(valor.toDouble(), 'g', 15);
            }
        }

    quaro::ui::WaitCursor espera;
    // Stored only after the checks above, so a refused value does not replace the search already
    // in m_instrucao.
    m_instrucao.pesquisa = p;
    Query->setSql(m_instrucao.linhas());
    Query->open();
}

void TF_PesquisaGlobalColunas::DBGrid1TitleClick(int coluna)
{
    // `coluna` counts from 0; a click outside the fields, or on a closed query, changes nothing.
    if (!Query->active() || coluna < 0 || coluna >= Query->fieldCount()) return;
    quaro::ui::WaitCursor espera;
    // Replaces the previous sort instead of adding to it: after clicks on two titles, only the
    // second column orders the rows.
    m_instrucao.ordem = sql::Ordem{Query->fields(coluna).fieldName()};
    Query->setSql(m_instrucao.linhas());
    Query->open();
}
