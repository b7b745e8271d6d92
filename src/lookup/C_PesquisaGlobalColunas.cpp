#include "lookup/C_PesquisaGlobalColunas.h"

#include "platform/ui/Guard.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

using quaro::lookup::escapaLike;
using quaro::lookup::identificadorSql;
using quaro::lookup::literalSql;

const QString TF_PesquisaGlobalColunas::MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString TF_PesquisaGlobalColunas::MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

namespace {
int ultimaLinhaCom(const QStringList& linhas, const QString& marca)
{
    for (int i = linhas.size() - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca)) return i;
    return -1;
}

// The operators with a name, for the translation files (the symbols read the same everywhere).
[[maybe_unused]] const char* const kNomesDosOperadores[] = {
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Contendo"),
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Iniciado"),
    QT_TRANSLATE_NOOP("TF_PesquisaGlobalColunas", "Finalizado"),
};

bool usaLike(const QString& operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
           || operador == QLatin1String("Finalizado");
}
} // namespace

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
    quaro::ui::connectGuarded(Localizar1, &QAction::triggered, this, [this](bool) {
        pesquisarPorAtalho();
        DBGrid1->setFocus();
    });
    retranslate_TF_PesquisaGlobalColunas();
}

void TF_PesquisaGlobalColunas::retranslate_TF_PesquisaGlobalColunas()
{
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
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
    const QString v = valor.trimmed();
    // Backslash is PostgreSQL's default LIKE escape; the clause says so explicitly.
    const QString escape = QStringLiteral(" ESCAPE '\\' ");
    if (operador == QLatin1String("Contendo"))
        return QLatin1String("LIKE ") + literalSql(QLatin1Char('%') + escapaLike(v) + QLatin1Char('%')) + escape;
    if (operador == QLatin1String("Iniciado"))
        return QLatin1String("LIKE ") + literalSql(escapaLike(v) + QLatin1Char('%')) + escape;
    if (operador == QLatin1String("Finalizado"))
        return QLatin1String("LIKE ") + literalSql(QLatin1Char('%') + escapaLike(v)) + escape;
    return operador + QLatin1Char(' ') + literalSql(v) + QLatin1Char(' ');
}

QVariant TF_PesquisaGlobalColunas::abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                        pgStyle Style, const QString& OrderField)
{
    struct Fecha {
        quaro::db::Query* q;
        ~Fecha()
        {
            try { q->close(); } catch (...) {}
        }
    } fecha{Query};

    Query->close();
    // PostgreSQL needs a name for the derived table.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") pesquisa"), MarcaWhere, MarcaOrderBy};
    if (!OrderField.trimmed().isEmpty())
        linhas << QLatin1String("ORDER BY ") + identificadorSql(OrderField.trimmed());
    Query->setSql(linhas);
    {
        quaro::ui::WaitCursor espera;
        Query->open();
    }
    aplicaEstilo(Style, DefaultField, DefaultOperator);

    if (quaro::lookup::runModal(*this) != QDialog::Accepted) return {};
    return valorAtual(ResultField);
}

void TF_PesquisaGlobalColunas::aplicaEstilo(pgStyle Style, int DefaultField, int DefaultOperator)
{
    if (Style == pgWordSearch) {
        Panel1->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    } else {
        Panel1->hide();
        Pesquisar1->setEnabled(false);
    }
}

void TF_PesquisaGlobalColunas::pesquisa()
{
    quaro::ui::WaitCursor espera;
    QStringList linhas = Query->sql();
    const int w = qMax(0, ultimaLinhaCom(linhas, MarcaWhere));
    const int o = qMax(0, ultimaLinhaCom(linhas, MarcaOrderBy));
    if (o > w) linhas.erase(linhas.begin() + w, linhas.begin() + o);

    const QString operador = ComboBox2->currentData().toString();
    // A LIKE needs text; Oracle converted numbers and dates by itself, PostgreSQL wants the cast.
    QString coluna = identificadorSql(ComboBox1->currentText());
    QString valor = Word_Search->text();
    if (RadioMaiuscula->isChecked()) {
        valor = valor.toUpper();
        coluna = QLatin1String("Upper(") + coluna + QLatin1String("::text)");
    } else if (RadioMinuscula->isChecked()) {
        valor = valor.toLower();
        coluna = QLatin1String("Lower(") + coluna + QLatin1String("::text)");
    } else if (usaLike(operador)) {
        coluna += QLatin1String("::text");
    }
    linhas.insert(w, MarcaWhere);
    linhas.insert(w + 1, QLatin1String("WHERE ") + coluna + QLatin1Char(' ') + Predicado(operador, valor));
    Query->setSql(linhas);
    Query->open();
}

void TF_PesquisaGlobalColunas::DBGrid1TitleClick(int coluna)
{
    if (!Query->active() || coluna < 0 || coluna >= Query->fieldCount()) return;
    quaro::ui::WaitCursor espera;
    const QString nome = Query->fields(coluna).fieldName();
    QStringList linhas = Query->sql();
    const int o = ultimaLinhaCom(linhas, MarcaOrderBy);
    if (o >= 0) linhas.erase(linhas.begin() + o, linhas.end());
    linhas << MarcaOrderBy << QLatin1String("ORDER BY ") + identificadorSql(nome);
    Query->setSql(linhas);
    Query->open();
}
