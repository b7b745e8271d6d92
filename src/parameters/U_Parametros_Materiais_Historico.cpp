#include "parameters/U_Parametros_Materiais_Historico.h"
#include "ui_U_Parametros_Materiais_Historico.h"

#include "framework/ListagemIntf.h"
#include "lookup/C_PesquisaGlobalBase.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "session/U_Rotinas_Sessao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"
#include "platform/ui/PageBinder.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <stdexcept>

namespace {

const QString kParametros = QStringLiteral("PARAMETRO_MATERIAIS");
const QString kConfig = QStringLiteral("CONFIG_QUARO");
const QString kParticipantes = QStringLiteral("PARAMETRO_COTACAO_PARTICIPANTE");
const QString kUsuarios = QStringLiteral("PARAMETRO_MATERIAIS_USUARIO_CP");
const QString kCodBarras = QStringLiteral("MATERIAL_SAIDA_CODBARRAS");
const QString kGrupo = QStringLiteral("GRUPO");

// A caption without its accelerator and its closing colon.
QString semAtalho(QString texto)
{
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    texto = texto.simplified();
    while (texto.endsWith(QLatin1Char(':'))) texto.chop(1);
    return texto.trimmed();
}

bool contem(QLayout* layout, QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && contem(item->layout(), w))) return true;
    }
    return false;
}

QString textoDoRotulo(QLayoutItem* item)
{
    auto* rotulo = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return rotulo ? semAtalho(rotulo->text()) : QString();
}

// The label that stands before the control in its layout: on its left in a grid row, or before it
// in a row of widgets.
QString rotuloNoLayout(QLayout* layout, QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() != w && !(item->layout() && contem(item->layout(), w))) continue;
        if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
            int linha, coluna, linhas, colunas;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            for (int c = coluna - 1; c >= 0; --c)
                if (QString t = textoDoRotulo(grade->itemAtPosition(linha, c)); !t.isEmpty()) return t;
        }
        if (item->layout())
            if (QString t = rotuloNoLayout(item->layout(), w); !t.isEmpty()) return t;
        if (qobject_cast<QBoxLayout*>(layout))
            for (int j = i - 1; j >= 0; --j) {
                QWidget* antes = layout->itemAt(j)->widget();
                if (!antes) continue;
                if (QString t = textoDoRotulo(layout->itemAt(j)); !t.isEmpty()) return t;
                // A check box or a box that the control completes ("after [n] days").
                QString t = qobject_cast<QAbstractButton*>(antes) ? qobject_cast<QAbstractButton*>(antes)->text()
                            : qobject_cast<QGroupBox*>(antes)     ? qobject_cast<QGroupBox*>(antes)->title()
                                                                  : QString();
                if (t.isEmpty()) continue;
                t = semAtalho(t);
                if (QString depois = i + 1 < layout->count() ? textoDoRotulo(layout->itemAt(i + 1)) : QString();
                    !depois.isEmpty())
                    t += QStringLiteral(" (%1)").arg(depois);
                return t;
            }
        return {};
    }
    return {};
}

// The caption a user reads for a control: its own text (check boxes, radio groups), the label that
// names it, the label before it, or the box it sits in.
QString legendaDoControle(QWidget* w, QWidget* raiz)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return semAtalho(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) return semAtalho(g->title());
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->buddy() == w) return semAtalho(l->text());
    for (QWidget* alvo = w; alvo && alvo != raiz; alvo = alvo->parentWidget()) {
        QWidget* pai = alvo->parentWidget();
        if (pai && pai->layout())
            if (QString t = rotuloNoLayout(pai->layout(), alvo); !t.isEmpty()) return t;
    }
    for (QWidget* p = w->parentWidget(); p && p != raiz; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p); g && !g->title().isEmpty()) return semAtalho(g->title());
    return w->property("dataField").toString();
}

bool mesmoValor(const QString& a, const QString& b)
{
    if (a == b) return true;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB && x == y;
}

QString numero(const QString& bruto, int casas)
{
    bool ok = false;
    const double v = bruto.toDouble(&ok);
    if (!ok) return bruto;
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas);
}

QString dataCurta(const QString& bruto)
{
    const QDateTime d = QDateTime::fromString(bruto, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : bruto;
}

// A list's name.
QString nomeDaLista(const QString& tabela)
{
    if (tabela == kParticipantes) return TCatalogoHistorico::tr("Faixas de Participantes da Cotação");
    if (tabela == kUsuarios) return TCatalogoHistorico::tr("Usuários Liberação Divergência NF");
    if (tabela == kCodBarras) return TCatalogoHistorico::tr("Materiais com Leitura Obrigatória do Código de Barras");
    if (tabela == kGrupo) return TCatalogoHistorico::tr("Linha de Produto do Grupo");
    return tabela;
}

QString nomeDaColunaDaLista(const QString& coluna)
{
    if (coluna == QLatin1String("VALOR_INICIAL")) return TCatalogoHistorico::tr("Valor Inicial");
    if (coluna == QLatin1String("VALOR_FINAL")) return TCatalogoHistorico::tr("Valor Final");
    if (coluna == QLatin1String("QUANTIDADE_PARTICIPANTE")) return TCatalogoHistorico::tr("Quantidade de Participantes");
    if (coluna == QLatin1String("TIPO_CODIGO_BARRA")) return TCatalogoHistorico::tr("Tipo do Código de Barras");
    if (coluna == QLatin1String("USUARIO")) return TCatalogoHistorico::tr("Usuário");
    return coluna;
}

// A whole list row (recorded as a JSON object) as a short text.
QString linhaDaLista(const QString& tabela, const QString& json)
{
    if (json.isEmpty()) return {};
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    const auto texto = [&](const char* c) { return o.value(QLatin1String(c)).toVariant().toString(); };
    if (tabela == kParticipantes)
        return TCatalogoHistorico::tr("De %1 a %2: %3 participante(s)")
            .arg(numero(texto("valor_inicial"), 2), numero(texto("valor_final"), 2), texto("quantidade_participante"));
    if (tabela == kUsuarios) return texto("usuario");
    if (tabela == kCodBarras) return TCatalogoHistorico::tr("Material %1").arg(texto("codigo_material"));
    return json;
}

} // namespace

// ---- captions and values --------------------------------------------------------------------------

TCatalogoHistorico::TCatalogoHistorico(QWidget* editor)
{
    if (!editor) return;
    QStringList ordem;
    // The controls that edit a column first; a text that only shows one names it when nothing edits it.
    QList<QWidget*> controles, textos;
    for (quaro::ui::DataAwareControl* c : quaro::ui::PageBinder::boundControls(editor))
        (dynamic_cast<quaro::ui::DBText*>(c->widget()) ? textos : controles) << c->widget();
    for (QWidget* w : controles + textos) {
        const QString fonte = w->property("dataSource").toString();
        QString tabela;
        if (fonte.isEmpty()) tabela = kParametros;
        else if (fonte.compare(QLatin1String("dsCONFIG_QUARO"), Qt::CaseInsensitive) == 0) tabela = kConfig;
        else continue;
        const QString k = chave(tabela, w->property("dataField").toString().toUpper());
        if (m_controles.contains(k)) continue;
        m_controles.insert(k, w);
        m_legendas.insert(k, legendaDoControle(w, editor));
        ordem << k;
    }
    // Columns that share a caption (the start and the end of a period) are told apart by order.
    QHash<QString, QStringList> porLegenda;
    for (const QString& k : ordem) porLegenda[m_legendas.value(k)] << k;
    for (auto it = porLegenda.cbegin(); it != porLegenda.cend(); ++it)
        if (it.value().size() > 1)
            for (int i = 0; i < it.value().size(); ++i)
                m_legendas[it.value().at(i)] = QStringLiteral("%1 (%2)").arg(it.key()).arg(i + 1);
}

QString TCatalogoHistorico::chave(const QString& tabela, const QString& coluna)
{
    return tabela + QLatin1Char('|') + coluna;
}

QString TCatalogoHistorico::legenda(const QString& tabela, const QString& coluna, const QString& linha) const
{
    if (tabela == kGrupo)
        return tr("Linha de Produto do Grupo %1").arg(QString(linha).replace(QLatin1Char('/'), QLatin1Char('.')));
    if (tabela != kParametros && tabela != kConfig) {
        QString t = nomeDaLista(tabela);
        if (!coluna.isEmpty()) t += QStringLiteral(" (%1): %2").arg(linha, nomeDaColunaDaLista(coluna));
        return t;
    }
    return m_legendas.value(chave(tabela, coluna), coluna);
}

QString TCatalogoHistorico::valor(const QString& tabela, const QString& coluna, const QString& bruto) const
{
    using namespace quaro::ui;
    if (coluna.isEmpty()) return linhaDaLista(tabela, bruto);
    QWidget* w = m_controles.value(chave(tabela, coluna));
    // No value (a record added or removed, a column never filled) shows blank, whatever the control.
    if (bruto.isEmpty()) return {};
    if (auto* cb = dynamic_cast<DBCheckBox*>(w))
        return mesmoValor(bruto, cb->valueChecked()) ? tr("Marcado") : tr("Desmarcado");
    if (auto* rg = dynamic_cast<DBRadioGroup*>(w)) {
        QStringList itens = rg->property("items").toStringList();
        QStringList codigos = rg->property("values").toStringList();
        if (itens.isEmpty()) itens = rg->items();
        if (codigos.isEmpty()) codigos = rg->values();
        for (int i = 0; i < codigos.size() && i < itens.size(); ++i)
            if (mesmoValor(bruto, codigos.at(i))) return semAtalho(itens.at(i));
        return bruto;
    }
    if (auto* lk = dynamic_cast<DBLookupComboBox*>(w)) {
        quaro::db::Query* lista = lk->listSource();
        if (lista && lista->active()) {
            const int chaveLista = lista->fieldNames().indexOf(lk->keyField());
            const int texto = lista->fieldNames().indexOf(lk->listField());
            if (chaveLista >= 0 && texto >= 0)
                for (int r = 0; r < lista->fetchedCount(); ++r)
                    if (mesmoValor(bruto, lista->valueAt(r, chaveLista).toString()))
                        return lista->valueAt(r, texto).toString();
        }
        return bruto;
    }
    if (auto* co = dynamic_cast<DBComboBox*>(w)) {
        const QStringList codigos = co->property("values").toStringList();
        for (int i = 0; i < co->count(); ++i) {
            const QString codigo = i < codigos.size() ? codigos.at(i) : co->itemText(i);
            if (mesmoValor(bruto, codigo)) return co->itemText(i);
        }
        return bruto;
    }
    if (dynamic_cast<DBDateEdit*>(w)) return dataCurta(bruto);
    if (auto* hora = dynamic_cast<DBTimeEdit*>(w); hora && hora->storage() == DBTimeEdit::Storage::DayFraction) {
        bool ok = false;
        const double dia = bruto.toDouble(&ok);
        if (ok) return QTime(0, 0).addSecs(qRound(dia * 86400)).toString(QStringLiteral("HH:mm"));
    }
    if (auto* num = dynamic_cast<DBNumEdit*>(w); num && num->decimals() > 0) return numero(bruto, num->decimals());
    if (QDateTime::fromString(bruto, Qt::ISODate).isValid() && bruto.contains(QLatin1Char('T'))) return dataCurta(bruto);
    return bruto;
}

QList<QPair<QString, QString>> TCatalogoHistorico::campos() const
{
    QList<QPair<QString, QString>> lista;
    for (auto it = m_legendas.cbegin(); it != m_legendas.cend(); ++it) lista.append({it.value(), it.key()});
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    for (const QString& t : {kParticipantes, kUsuarios, kCodBarras, kGrupo}) lista.append({nomeDaLista(t), chave(t, {})});
    return lista;
}

// ---- the screen -----------------------------------------------------------------------------------

TF_Parametros_Materiais_Historico::TF_Parametros_Materiais_Historico(QWidget* editor, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Historico_Parametros>()), m_editor(editor)
{
    ui->setupUi(this);
    B_Imprime = ui->B_Imprime;
    B_Exporta = ui->B_Exporta;
    B_Fecha = ui->B_Fecha;
    cbCampo = ui->cbCampo;
    edtDe = ui->edtDe;
    edtAte = ui->edtAte;
    B_Filtra = ui->B_Filtra;
    grdHistorico = ui->grdHistorico;
    setAttribute(Qt::WA_QuitOnClose, false);
    B_Imprime->setIcon(quaro::ui::icone(quaro::ui::Icone::Imprime));
    B_Fecha->setIcon(quaro::ui::icone(quaro::ui::Icone::Sair));
    for (QToolButton* b : {B_Imprime, B_Exporta, B_Fecha}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The least date means "no limit" and shows blank.
    for (QDateEdit* d : {edtDe, edtAte}) {
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }

    Q_Historico = new quaro::db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setDatabaseName(QStringLiteral("Data_Base"));
    Modelo = new QStandardItemModel(0, 5, this);
    grdHistorico->setModel(Modelo);
    grdHistorico->verticalHeader()->hide();
    grdHistorico->verticalHeader()->setDefaultSectionSize(grdHistorico->fontMetrics().height() + 6);
    grdHistorico->horizontalHeader()->setStretchLastSection(true);

    perguntaArquivo = [](QWidget* pai) {
        return QFileDialog::getSaveFileName(pai, tr("Exporta CSV"), QStringLiteral("historico.csv"),
                                            tr("Arquivos CSV (*.csv)"));
    };

    using quaro::ui::connectGuarded;
    connectGuarded(B_Filtra, &QPushButton::clicked, this, [this](bool) { B_FiltraClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(B_Exporta, &QToolButton::clicked, this, [this](bool) { B_ExportaClick(); });
    connect(B_Fecha, &QToolButton::clicked, this, &QDialog::reject);
    retranslate_TF_Parametros_Materiais_Historico();
}

TF_Parametros_Materiais_Historico::~TF_Parametros_Materiais_Historico() = default;

void TF_Parametros_Materiais_Historico::retranslate_TF_Parametros_Materiais_Historico()
{
    Modelo->setHorizontalHeaderLabels(
        {tr("Data/Hora"), tr("Usuário"), tr("Campo"), tr("Valor Anterior"), tr("Valor Novo")});
    if (m_empresa.isValid()) setWindowTitle(tr("Histórico de Alterações - Empresa %1").arg(m_empresa.toString()));
}

void TF_Parametros_Materiais_Historico::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate_TF_Parametros_Materiais_Historico();
    }
    QDialog::changeEvent(event);
}

void TF_Parametros_Materiais_Historico::Abre(const QVariant& codigoEmpresa)
{
    m_empresa = codigoEmpresa;
    m_catalogo = TCatalogoHistorico(m_editor);
    retranslate_TF_Parametros_Materiais_Historico();
    preencheCampos();
    leHistorico();
}

void TF_Parametros_Materiais_Historico::preencheCampos()
{
    cbCampo->clear();
    cbCampo->addItem(tr("(Todos)"), QString());
    for (const auto& [legenda, chave] : m_catalogo.campos()) cbCampo->addItem(legenda, chave);
}

void TF_Parametros_Materiais_Historico::B_FiltraClick()
{
    const QDate de = edtDe->date(), ate = edtAte->date();
    if (de != edtDe->minimumDate() && ate != edtAte->minimumDate() && de > ate) {
        edtDe->setFocus();
        quaro::ui::recusaInforma(tr("A data inicial do período é posterior à data final."));
    }
    leHistorico();
}

void TF_Parametros_Materiais_Historico::leHistorico()
{
    const QDate de = edtDe->date(), ate = edtAte->date();
    const bool comDe = de != edtDe->minimumDate(), comAte = ate != edtAte->minimumDate();
    const QStringList filtro = cbCampo->currentData().toString().split(QLatin1Char('|'));
    const QString tabela = filtro.value(0), coluna = filtro.value(1);

    QStringList sql{
        QStringLiteral("SELECT h.id_historico, to_char(h.alterado_em, 'DD/MM/YYYY HH24:MI:SS') alterado_em, h.usuario,"),
        QStringLiteral("       a.tabela, a.chave, a.coluna, a.valor_anterior, a.valor_novo"),
        QStringLiteral("  FROM quaro_mat.historico_parametro h"),
        QStringLiteral("  JOIN quaro_mat.historico_parametro_alteracao a ON a.id_historico = h.id_historico"),
        QStringLiteral(" WHERE (h.codigo_empresa = :EMPRESA OR h.codigo_empresa IS NULL)")};
    if (comDe) sql << QStringLiteral("   AND h.alterado_em >= CAST(:DE AS date)");
    if (comAte) sql << QStringLiteral("   AND h.alterado_em < CAST(:ATE AS date) + 1");
    if (!tabela.isEmpty()) sql << QStringLiteral("   AND a.tabela = :TABELA");
    if (!coluna.isEmpty()) sql << QStringLiteral("   AND a.coluna = :COLUNA");
    sql << QStringLiteral(" ORDER BY h.alterado_em DESC, h.id_historico DESC, a.id_alteracao");

    quaro::ui::WaitCursor espera;
    Q_Historico->close();
    Q_Historico->setSql(sql);
    Q_Historico->paramByName(QStringLiteral("EMPRESA")).setValue(m_empresa);
    if (comDe) Q_Historico->paramByName(QStringLiteral("DE")).setAsString(de.toString(Qt::ISODate));
    if (comAte) Q_Historico->paramByName(QStringLiteral("ATE")).setAsString(ate.toString(Qt::ISODate));
    if (!tabela.isEmpty()) Q_Historico->paramByName(QStringLiteral("TABELA")).setAsString(tabela);
    if (!coluna.isEmpty()) Q_Historico->paramByName(QStringLiteral("COLUNA")).setAsString(coluna);
    Q_Historico->open();
    Q_Historico->fetchAll();

    Modelo->removeRows(0, Modelo->rowCount());
    QFont negrito = grdHistorico->font();
    negrito.setBold(true);
    QVariant entrada;
    for (int r = 0; r < Q_Historico->fetchedCount(); ++r) {
        const auto campo = [&](int f) { return Q_Historico->valueAt(r, f).toString(); };
        if (Q_Historico->valueAt(r, 0) != entrada) {
            entrada = Q_Historico->valueAt(r, 0);
            QList<QStandardItem*> linha{new QStandardItem(campo(1)), new QStandardItem(campo(2)), new QStandardItem,
                                        new QStandardItem, new QStandardItem};
            for (QStandardItem* i : linha) i->setFont(negrito);
            linha.first()->setData(entrada, Qt::UserRole);
            Modelo->appendRow(linha);
        }
        const QString t = campo(3), linhaLista = campo(4), c = campo(5);
        Modelo->appendRow({new QStandardItem, new QStandardItem, new QStandardItem(m_catalogo.legenda(t, c, linhaLista)),
                           new QStandardItem(m_catalogo.valor(t, c, campo(6))),
                           new QStandardItem(m_catalogo.valor(t, c, campo(7)))});
    }
    Q_Historico->close();
    // Every column in sight: none wider than a third of the grid, the values share what is left.
    grdHistorico->resizeColumnsToContents();
    const int limite = qMax(160, width() / 3);
    for (int c = 2; c < Modelo->columnCount(); ++c)
        if (grdHistorico->columnWidth(c) > limite) grdHistorico->setColumnWidth(c, limite);
    if (Modelo->rowCount() > 0) grdHistorico->setCurrentIndex(Modelo->index(0, 0));
}

void TF_Parametros_Materiais_Historico::B_ImprimeClick()
{
    const quaro::framework::ImprimeListagem& imprime = quaro::framework::imprimeListagem();
    if (!imprime) quaro::ui::recusaInforma(tr("A listagem não está disponível neste módulo."));
    imprime(quaro::framework::TipoGridListagem::TableView, grdHistorico, tr("Listagem ") + windowTitle());
}

void TF_Parametros_Materiais_Historico::B_ExportaClick()
{
    const QString arquivo = perguntaArquivo ? perguntaArquivo(this) : QString();
    if (arquivo.isEmpty()) return;
    exportaCsv(arquivo);
    quaro::ui::informa(tr("Histórico gravado em %1.").arg(arquivo));
}

void TF_Parametros_Materiais_Historico::exportaCsv(const QString& arquivo) const
{
    const auto campoCsv = [](QString t) {
        if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
            || t.contains(QLatin1Char('\r')))
            t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        return t;
    };
    QString texto = QStringLiteral("\xFEFF");   // lets spreadsheets read the accents
    QStringList titulos;
    for (int c = 0; c < Modelo->columnCount(); ++c) titulos << campoCsv(Modelo->headerData(c, Qt::Horizontal).toString());
    texto += titulos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    // Each change carries its save's time and login, so that every line stands on its own.
    QString quando, quem;
    for (int r = 0; r < Modelo->rowCount(); ++r) {
        if (Modelo->item(r, 0)->data(Qt::UserRole).isValid()) {
            quando = Modelo->item(r, 0)->text();
            quem = Modelo->item(r, 1)->text();
            continue;
        }
        QStringList campos{campoCsv(quando), campoCsv(quem)};
        for (int c = 2; c < Modelo->columnCount(); ++c) campos << campoCsv(Modelo->item(r, c)->text());
        texto += campos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
        throw std::runtime_error(
            tr("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()).toStdString());
}

// ---- on the list screen ---------------------------------------------------------------------------

namespace {
// The list's toolbar holds one button more than the base form's: the window grows to show every
// button whole when the captions grow (larger font, "Visualiza", another language).
class LarguraDaBarra : public QObject {
public:
    LarguraDaBarra(QToolBar* barra, QWidget* janela) : QObject(barra), m_barra(barra), m_janela(janela)
    {
        barra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                const int precisa = m_barra->sizeHint().width() + (m_janela->width() - m_barra->width());
                if (m_janela->width() < precisa) m_janela->resize(precisa, m_janela->height());
            });
        return false;
    }

private:
    QToolBar* m_barra;
    QWidget* m_janela;
};
} // namespace

void TF_Parametros_Materiais::LigaHistorico()
{
    // After Print on the toolbar and in the menu.
    const QList<QAction*> barra = ToolBar1->actions();
    QAction* depoisDoPrint = nullptr;
    for (int i = 0; i + 1 < barra.size(); ++i)
        if (ToolBar1->widgetForAction(barra.at(i)) == B_Print) depoisDoPrint = barra.at(i + 1);
    B_Historico = addToolButton(QStringLiteral("B_Historico"), 67, depoisDoPrint);
    B_Historico->setIcon(quaro::ui::icone(quaro::ui::Icone::Historico));
    new LarguraDaBarra(ToolBar1, this);

    const QList<QAction*> menu = PopupMenu1->actions();
    const qsizetype i = menu.indexOf(Imprime1);
    Historico1 = new QAction(this);
    Historico1->setObjectName(QStringLiteral("Historico1"));
    Historico1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Historico1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->insertAction(i >= 0 && i + 1 < menu.size() ? menu.at(i + 1) : nullptr, Historico1);
    addAction(Historico1);   // the shortcut works while the menu is closed

    using quaro::ui::connectGuarded;
    connectGuarded(B_Historico, &QToolButton::clicked, this, [this](bool) { B_HistoricoClick(); });
    connectGuarded(Historico1, &QAction::triggered, this, [this](bool) { B_HistoricoClick(); });
}

void TF_Parametros_Materiais::retranslateHistorico()
{
    if (!B_Historico) return;
    B_Historico->setText(tr("&Histórico"));
    B_Historico->setToolTip(tr("Histórico de alterações dos parâmetros da empresa (Ctrl+H)"));
    Historico1->setText(tr("Histórico"));
}

void TF_Parametros_Materiais::B_HistoricoClick()
{
    QVariant empresa;
    if (Q_Parametros->active() && !Q_Parametros->isEmpty() && Q_Parametros->recNo() >= 0)
        empresa = Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    if (empresa.isNull()) empresa = GetEmpresaAtual();
    TF_Parametros_Materiais_Historico historico(m_detalhe, this);
    historico.Abre(empresa);
    quaro::lookup::runModal(historico);
}
