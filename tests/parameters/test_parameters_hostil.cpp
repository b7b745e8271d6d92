// Hostile input over every edit of the parameters editor: every control its pages declare that
// takes typed text (code edits with their search, numeric, date/time, text edits and the memo),
// and the search box of the search dialogs the editor opens, each fed a table of hostile values
// (quotes, backslashes, wildcards, NUL, 10,000 characters, emoji and combining marks, numbers with
// letters, negative and huge numbers, SQL fragments). Each value gets the field's own clear
// message or is stored exactly as it shows in the control (read back from a second connection);
// no statement text sent on the module's connection holds it (values go as bound parameters, or
// as quoted literals in the searches); nothing crashes; and the stored record passes the rules.
#include "editor_modal.h"
#include "lookup/C_CampoCodificado.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/C_PesquisaGlobalColunas.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "paginas_declaradas.h"
#include "parameters/U_Parametros_Materiais_Regras.h"
#include "parametros_ambiente.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBSpinEdit.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/Guard.h"
#include "rastreio_sql.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QTableView>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::ui::DataAwareControl;
using Editor = TF_Parametros_Materiais_Detalhe;

namespace {

// ---- the hostile values ------------------------------------------------------------------------

struct Hostil {
    const char* nome;
    QString texto;
    bool cola = false;   // pasted (typing cannot produce it): NUL, 10,000 characters, emoji
    QString sonda;       // text that must never appear inside a statement; empty: not looked for
};

QString dezMil()
{
    QString t = QStringLiteral("Zq10k ");
    while (t.size() < 10000) t += QStringLiteral("abcdefghij'\\%_ ");
    return t.left(10000);
}

const QList<Hostil>& hostis()
{
    static const QList<Hostil> v = {
        {"aspas", QStringLiteral("Zq'O''Brien \"x\""), false, QStringLiteral("Zq'O''Brien")},
        {"barras invertidas", QStringLiteral("Zq\\ C:\\temp\\' \\\\"), false, QStringLiteral("Zq\\ C:\\temp")},
        {"curingas", QStringLiteral("Zq% 100%_a_"), false, QStringLiteral("Zq% 100%_a_")},
        {"NUL", QStringLiteral("Zq") + QChar(0) + QStringLiteral("x"), true, QStringLiteral("Zq")},
        {"10000 caracteres", dezMil(), true, dezMil().left(40)},
        {"emoji e marcas combinantes", QStringLiteral("Zq😀👍🏽 e\u0301 n\u0303 \u1E69"), true, QStringLiteral("Zq😀")},
        {"número com letras", QStringLiteral("12abc"), false, QStringLiteral("12abc")},
        {"expoente", QStringLiteral("1e5"), false, {}},
        {"NaN", QStringLiteral("NaN"), false, {}},
        {"negativo", QStringLiteral("-5"), false, {}},
        {"enorme", QStringLiteral("99999999999999999999999"), false, {}},
        {"decimais demais", QStringLiteral("1,23456789012345678"), false, {}},
        {"mais casas que a coluna", QStringLiteral("1500,129"), false, {}},
        {"instrução", QStringLiteral("1; delete from quaro_mat.parametro_materiais; --"), false,
         QStringLiteral("1; delete from quaro_mat.parametro_materiais; --")},
        {"aspas e OR", QStringLiteral("' or '1'='1' --"), false, QStringLiteral("' or '1'='1' --")},
        {"data impossível", QStringLiteral("31/02/2024"), false, {}},
        {"hora impossível", QStringLiteral("25:61"), false, {}},
        {"espaços em volta", QStringLiteral("  Zq  "), false, {}},
    };
    return v;
}

// Company 1's record with every switch of the editor on and what each one requires filled, and
// the numeric ranges switched on.
const char* const kTudoLigado =
    "UPDATE quaro_mat.parametro_materiais SET valor_tolerancia_prazo_pagto = 5, "
    "  utiliza_workflow_produtos = 1, id_motivo_inativar_inclusao = 1, id_motivo_inativar_alteracao = 2, "
    "  gera_reserva_preventiva = 1, almoxarifado_reserva = 1, dias_execucao_reserva = 1, hr_execucao_reserva = 0.25, "
    "  notif_solicitacao_aprovada = 1, id_auto_texto_sol_aprovada = 4, notif_processo_liberado = 1, "
    "  id_auto_texto_proc_liberado = 5, notif_compra_aprovada = 1, id_autotexto_compraaprovada = 6, "
    "  notif_notaentrada_fechada = 1, id_auto_texto_nota_fechada = 7, notif_solicitacao_reprovada = 1, "
    "  id_auto_texto_sol_reprovada = 8, notif_compra_reprovada = 1, id_autotexto_comprareprovada = 9, "
    "  envia_notif_prazo_entrega = 1, id_auto_texto_prazo_entrega = 10, tempo_atingido_prazoentrega = 50, "
    "  hr_execucao_prazo_entrega = '08:00', "
    "  utiliza_processo_web = 1, url_processo_web = 'https://compras.valedoaco.com.br', id_auto_texto_processo_web = 11, "
    "  monitorar_processa_compra = 1, id_auto_texto_monitorar = 12, qtd_horas_solicitacao_urgente = 1, "
    "  qtd_horas_solicitacao_normal = 2, qtd_horas_processo_compra = 3, qtd_horas_requisicao_material = 4, "
    "  reenviar_monitorar = 1, qtd_horas_reenvio_monitorar = 5, email_destinatario = 'compras@valedoaco.com.br', "
    "  gera_adiantamento_devolucao = 1, codigo_empresa_local_adto = 1, sequencial_especie_titulo_adto = 1, "
    "  codigo_tipo_baixa_adto = 1, codigo_conta_contabil_adto = 1002, "
    "  gerar_ocorrencia = 1, id_ocorrencia_devolucao = 1 "
    "WHERE codigo_empresa = 1;"
    "UPDATE quaro.config_quaro SET faixa_numerica_ativar = 1";

// ---- the editor's controls, by kind ------------------------------------------------------------

enum class Tipo { Codigo, Numero, DataHora, Texto, Memo };
const char* nomeTipo(Tipo t)
{
    switch (t) {
    case Tipo::Codigo: return "código com pesquisa";
    case Tipo::Numero: return "numérico";
    case Tipo::DataHora: return "data/hora";
    case Tipo::Texto: return "texto";
    case Tipo::Memo: return "memo";
    }
    return "";
}

struct Controle {
    QString nome, coluna;
    bool configuracao = false;   // on the configuration row (dsCONFIG_QUARO), not the record
    Tipo tipo;
    QWidget* w = nullptr;
};

// The typed controls the pages declare, classified by the class the page promotes them to, the
// coded-field table of the editor and the type of the column they edit.
QList<Controle> controlesDigitados(Editor& ed)
{
    QList<Controle> out;
    for (const Declarado& d : declaradosNasPaginas()) {
        const QString c = d.classe.section(QLatin1String("::"), -1);
        QWidget* w = ed.findChild<QWidget*>(d.controle);
        auto* dac = DataAwareControl::of(w);
        if (!w || !dac || !dac->field()) continue;
        Tipo t;
        if (c == QLatin1String("DBNumEdit") || c == QLatin1String("DBSpinEdit")) t = Tipo::Numero;
        else if (c == QLatin1String("DBDateEdit") || c == QLatin1String("DBTimeEdit")) t = Tipo::DataHora;
        else if (c == QLatin1String("DBMemo")) t = Tipo::Memo;
        else if (c != QLatin1String("DBEdit")) continue;
        else if (ed.CamposCodificados.contains(d.controle)) t = Tipo::Codigo;
        else if (dac->field()->dataType() == quaro::db::DataType::String) t = Tipo::Texto;
        else t = Tipo::Numero;
        out << Controle{d.controle, d.coluna, d.fonte == QLatin1String("dsCONFIG_QUARO"), t, w};
    }
    return out;
}

QString mostrado(QWidget* w)
{
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text();
    return qobject_cast<QLineEdit*>(w)->text();
}

// The user empties the control and types (or pastes) the text.
void entra(QWidget* w, const QString& texto, bool cola)
{
    mostraPagina(w);
    w->setFocus(Qt::OtherFocusReason);
    QWidget* alvo = w;   // a spin box passes the keys on to its line edit
    QTest::keyClick(alvo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(alvo, Qt::Key_Delete);
    if (texto.isEmpty()) return;
    // Keys exist for ASCII only: anything else is pasted.
    if (cola || std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() > 126; })) {
        QGuiApplication::clipboard()->setText(texto);
        QTest::keyClick(alvo, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(alvo, texto);
    }
}

void sai(Editor& ed)
{
    ed.PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    QTest::qWait(1);   // a refusal gives the focus back from the event loop
}


// A message is the field's own when it is a sentence of ours: no server report in it.
bool mensagemClara(const QString& t)
{
    static const QRegularExpression servidor(
        QStringLiteral("ERROR|ERRO:|SQLSTATE|syntax|violates|value too long|invalid input|out of range|"
                       "Dataset não está|não pode ser modificado"),
        QRegularExpression::CaseInsensitiveOption);
    return !t.trimmed().isEmpty() && !servidor.match(t).hasMatch();
}

// Every column of the company's stored record (as the list screen reads it) and of the
// configuration row, as the server's text; read on the second connection.
QMap<QString, QString> armazenado(PGconn* c, const QString& sqlRegistro, int empresa)
{
    QMap<QString, QString> out;
    const auto le = [&](const QString& sql, const QString& prefixo) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) qWarning("%s", PQresultErrorMessage(r));
        for (int i = 0; i < PQntuples(r); ++i)
            out.insert(prefixo + QString::fromUtf8(PQgetvalue(r, i, 0)).toUpper(),
                       PQgetisnull(r, i, 1) ? QString() : QString::fromUtf8(PQgetvalue(r, i, 1)));
        PQclear(r);
    };
    le(QStringLiteral("select j.key, j.value from (%1) x, json_each_text(row_to_json(x)) j where x.codigo_empresa = %2")
           .arg(sqlRegistro).arg(empresa),
       {});
    le(QStringLiteral("select j.key, j.value from quaro.config_quaro x, json_each_text(row_to_json(x)) j"),
       QStringLiteral("CONFIG."));
    return out;
}

// A number's text as the server writes it, or as typed with a decimal comma: no leading zeros,
// no trailing decimal zeros.
QString numeroCanonico(QString t)
{
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool neg = t.startsWith(QLatin1Char('-'));
    if (neg) t.remove(0, 1);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')) && t.at(1) != QLatin1Char('.')) t.remove(0, 1);
    if (t.isEmpty()) t = QStringLiteral("0");
    return (neg && t != QLatin1String("0") ? QStringLiteral("-") : QString()) + t;
}

// What the server must hold for a control that took the text typed without a word: the text
// itself (nothing cut, nothing added), the number it writes, the date or time it spells.
QString esperado(const Controle& c, const QString& digitado)
{
    const bool numerico = DataAwareControl::of(c.w)->field()->dataType() != quaro::db::DataType::String;
    switch (c.tipo) {
    case Tipo::Numero:
    case Tipo::Codigo:
        if (!numerico) return digitado.isEmpty() ? QString() : digitado;
        return digitado.trimmed().isEmpty() ? QString() : numeroCanonico(digitado);
    case Tipo::DataHora: {
        if (c.w->inherits("quaro::ui::DBDateEdit")) {
            const QDate d = QDate::fromString(digitado, QStringLiteral("dd/MM/yyyy"));
            return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00") : QString();
        }
        return digitado;
    }
    case Tipo::Texto:
    case Tipo::Memo: return digitado.isEmpty() ? QString() : digitado;
    }
    return {};
}

QString comoArmazenado(const Controle& c, const QString& texto)
{
    if (c.tipo == Tipo::Numero || (c.tipo == Tipo::Codigo && !texto.isEmpty()
                                   && DataAwareControl::of(c.w)->field()->dataType() != quaro::db::DataType::String))
        return texto.isEmpty() ? texto : numeroCanonico(texto);
    return texto;
}

// A title species with this code exists (the code bound as a parameter).
bool especieExiste(PGconn* c, const QString& codigo)
{
    const QByteArray v = codigo.toUtf8();
    const char* valores[] = {v.constData()};
    PGresult* r = PQexecParams(c, "select 1 from quaro_fin.especie_titulo where codigo_especie = $1", 1, nullptr, valores,
                               nullptr, nullptr, 0);
    const bool existe = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0;
    PQclear(r);
    return existe;
}

struct Figuras {
    QMap<QString, QSet<QString>> controlesPorTipo;
    int entradas = 0, recusadas = 0, gravadas = 0;
    QSet<QString> valores, digitados, naoEditaveis;
};
Figuras& figuras()
{
    static Figuras f;
    return f;
}

// After a search its caller is the active window again (as the window system makes it).
void reativaDialogo(QWidget& w)
{
    QApplication::setActiveWindow(&w);
    QTest::qWaitFor([&] { return w.isActiveWindow(); });
}

// After a search the editor is the active window again (as the window system makes it).
void reativa(Editor& ed)
{
    QApplication::setActiveWindow(&ed);
    QVERIFY(QTest::qWaitFor([&] { return ed.isActiveWindow(); }));
}

// The search bar of a search dialog gets the value and the search runs: it never fails on the
// server, a refusal is the dialog's own sentence, and without wildcards every row found holds the
// text as typed (trimmed, in any letter case) in the column searched.
void pesquisaHostil(TF_PesquisaGlobalBase& d, QAbstractButton* pesquisar, int coluna, const Hostil& h,
                    const QString& onde, ScriptedDialogs& dlg, ErrosCapturados& erros, QStringList& falhas)
{
    ++figuras().entradas;
    const qsizetype mensagens = dlg.asked.size(), excecoes = erros.textos.size();
    d.Word_Search->setFocus();
    d.Word_Search->selectAll();
    if (h.cola) d.Word_Search->insert(h.texto);
    else QTest::keyClicks(d.Word_Search, h.texto);
    if (d.Word_Search->text() != h.texto)
        falhas << QStringLiteral("%1: typed '%2', the search bar holds '%3'").arg(onde, h.texto.left(60), d.Word_Search->text().left(60));
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    for (qsizetype i = excecoes; i < erros.textos.size(); ++i)
        falhas << QStringLiteral("%1: error %2 %3").arg(onde, erros.estados[i], erros.textos[i].left(200));
    for (qsizetype i = mensagens; i < dlg.asked.size(); ++i)
        if (!mensagemClara(dlg.asked[i].text)) falhas << QStringLiteral("%1: unclear message: %2").arg(onde, dlg.asked[i].text);
    if (dlg.asked.size() > mensagens || erros.textos.size() > excecoes) {
        ++figuras().recusadas;
        return;
    }
    if (!d.Query->active()) {
        falhas << onde + QStringLiteral(": no result");
        return;
    }
    const QString v = h.texto.trimmed();
    if (v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_'))) return;
    while (d.DataSource1->canFetchMore({})) d.DataSource1->fetchMore({});
    for (int r = 0; r < d.DataSource1->rowCount(); ++r) {
        const QString valor = d.DataSource1->index(r, coluna).data(Qt::DisplayRole).toString();
        if (!valor.contains(v, Qt::CaseInsensitive)) {
            falhas << QStringLiteral("%1: row '%2' found").arg(onde, valor);
            break;
        }
    }
}

} // namespace

class TestParametersHostil : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal;
        if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        delete F_PesquisaGlobal2;
        F_PesquisaGlobal2 = nullptr;
        const Figuras& f = figuras();
        QStringList porTipo;
        for (auto it = f.controlesPorTipo.begin(); it != f.controlesPorTipo.end(); ++it)
            porTipo << QStringLiteral("%1: %2").arg(it.key()).arg(it.value().size());
        const QSet<QString> nunca = f.naoEditaveis - f.digitados;
        qInfo("hostile input: %lld values; controls by kind: %s; %d inputs (%d refused with the field's message, "
              "%d stored as typed); controls never typed into: %s",
              qsizetype(f.valores.size()), qPrintable(porTipo.join(QStringLiteral(", "))), f.entradas, f.recusadas,
              f.gravadas, nunca.isEmpty() ? "none" : qPrintable(QStringList(nunca.begin(), nunca.end()).join(QLatin1String(", "))));
        // With every value run, every control of the editor was typed into by some of them (the
        // switches are on; the two choices alternate).
        if (f.valores.size() == hostis().size())
            QVERIFY2(nunca.isEmpty(), qPrintable(QStringList(nunca.begin(), nunca.end()).join(QLatin1String(", "))));
    }

    // Every typed control of the editor gets the value; then the record is saved with Grava.
    void editor_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < hostis().size(); ++i) QTest::newRow(hostis()[i].nome) << i;
    }
    void editor()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        figuras().valores << QString::fromUtf8(h.nome);
        Ambiente a;
        // Every switch of the record on, with what each one requires: every control it governs
        // can be typed into. Of two choices that show one control or another (the tolerance in
        // percent or in days; an advance account with or without cost centres) every other value
        // gets the other one.
        a.executa(QString::fromLatin1(kTudoLigado));
        if (indice % 2)
            a.executa(QStringLiteral("UPDATE quaro_mat.parametro_materiais SET tipo_tolerancia_prazo_pagto = 'D', "
                                     "codigo_conta_contabil_adto = 1203, codigo_objeto_custo_adto = 20 WHERE codigo_empresa = 1"));
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QString sqlRegistro = tela.Q_Parametros->sqlText();
        const QMap<QString, QString> antes = armazenado(a.outra.get(), sqlRegistro, 1);
        QVERIFY(!antes.isEmpty());
        RastreioSql rastreio(a.conexao->handle());
        QVERIFY(rastreio.ativo());

        struct Aceito { Controle c; QString digitado; };
        QList<Aceito> aceitos;
        QList<Controle> recusados;
        QHash<QWidget*, QString> originais;
        QStringList falhas;
        bool gravou = false;

        altera(tela, 1, [&](Editor& ed) {
            const QList<Controle> controles = controlesDigitados(ed);
            QVERIFY(controles.size() > 50);
            for (const Controle& c : controles) {
                mostraPagina(c.w);
                auto* dac = DataAwareControl::of(c.w);
                // What the user cannot type into (hidden or disabled as the record opened) is left out.
                c.w->setFocus(Qt::OtherFocusReason);
                if (!c.w->isVisibleTo(&ed) || !c.w->isEnabled() || dac->readOnly() || !c.w->hasFocus()) {
                    figuras().naoEditaveis << c.nome;
                    continue;
                }
                figuras().controlesPorTipo[QString::fromUtf8(nomeTipo(c.tipo))] << c.nome;
                figuras().digitados << c.nome;
                ++figuras().entradas;
                const QString original = mostrado(c.w);
                originais.insert(c.w, original);
                const qsizetype mensagens = dlg->asked.size(), excecoes = erros.textos.size();
                entra(c.w, h.texto, h.cola);
                sai(ed);
                QStringList ditas;
                for (qsizetype i = mensagens; i < dlg->asked.size(); ++i) ditas << dlg->asked[i].text;
                for (qsizetype i = excecoes; i < erros.textos.size(); ++i) {
                    ditas << erros.textos[i];
                    if (!erros.estados[i].isEmpty())
                        falhas << QStringLiteral("%1: server error %2: %3").arg(c.nome, erros.estados[i], erros.textos[i]);
                }
                for (const QString& t : ditas)
                    if (!mensagemClara(t)) falhas << QStringLiteral("%1: unclear message: %2").arg(c.nome, t.left(200));
                if (ditas.isEmpty() && !dac->modified()) {
                    aceitos << Aceito{c, h.texto};
                    continue;
                }
                // Refused: the user puts the value that was there back.
                ++figuras().recusadas;
                recusados << c;
                const qsizetype depois = dlg->asked.size() + erros.textos.size();
                entra(c.w, original, false);
                sai(ed);
                if (dlg->asked.size() + erros.textos.size() != depois || dac->modified())
                    falhas << QStringLiteral("%1: the original value '%2' is refused after the correction").arg(c.nome, original);
            }
            // Save. A rule's refusal names its control (the focus goes there): the user puts that
            // control's value back and saves again.
            for (int vez = 0; vez < 10 && ed.isVisible(); ++vez) {
                const qsizetype mensagens = dlg->asked.size(), excecoes = erros.textos.size();
                QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                QTest::qWait(20);
                for (qsizetype i = excecoes; i < erros.textos.size(); ++i)
                    falhas << QStringLiteral("save: %1 %2").arg(erros.estados[i], erros.textos[i].left(300));
                if (!ed.isVisible()) break;
                if (dlg->asked.size() == mensagens) {
                    falhas << QStringLiteral("save refused without a message");
                    break;
                }
                const QString recusa = dlg->asked.last().text;
                if (!mensagemClara(recusa)) falhas << QStringLiteral("save: unclear message: %1").arg(recusa);
                // The rule that refused names its control (the focus goes there only when its
                // page is showing).
                regras_parametros::EditorPorNome nomes(&ed);
                regras_parametros::Contexto contexto(*tela.Q_Parametros, nullptr, &nomes);
                const auto regra = regras_parametros::Avalia(contexto);
                DataAwareControl* foco = DataAwareControl::focused(&ed);
                QWidget* culpado = regra && !regra->recusa.controle.isEmpty() ? ed.findChild<QWidget*>(regra->recusa.controle)
                                   : foco                                    ? foco->widget()
                                                                             : nullptr;
                // A rule that names no control: the control whose value, put back, ends the refusal.
                for (qsizetype k = 0; !culpado && regra && k < aceitos.size(); ++k) {
                    QWidget* w = aceitos[k].c.w;
                    entra(w, originais.value(w), false);
                    sai(ed);
                    const auto outra = regras_parametros::Avalia(contexto);
                    if (!outra || outra->numero != regra->numero) culpado = w;
                    entra(w, h.texto, h.cola);
                    sai(ed);
                }
                auto it = std::find_if(aceitos.begin(), aceitos.end(),
                                       [&](const Aceito& x) { return culpado && x.c.w == culpado; });
                if (it == aceitos.end()) {
                    falhas << QStringLiteral("save refused (%1) at a control not typed in").arg(recusa);
                    break;
                }
                ++figuras().recusadas;
                recusados << it->c;
                entra(it->c.w, originais.value(it->c.w), false);
                sai(ed);
                aceitos.erase(it);
            }
            gravou = !ed.isVisible();
        });
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY2(gravou, "the editor did not save");

        // Read back on the second connection. The tolerance is typed as days or as a percentage and
        // stored in one column; the reservation time is stored as a fraction of a day.
        const QMap<QString, QString> guardadaEm{
            {QStringLiteral("PERC_TOLERANCIA_PRAZO_PAGTO"), QStringLiteral("VALOR_TOLERANCIA_PRAZO_PAGTO")},
            {QStringLiteral("DIAS_TOLERANCIA_PRAZO_PAGTO"), QStringLiteral("VALOR_TOLERANCIA_PRAZO_PAGTO")},
            // The reservation time is shown from a text the server makes of the stored fraction.
            {QStringLiteral("DESC_HR_EXECUCAO_JOB_RESERVA"), QStringLiteral("HR_EXECUCAO_RESERVA")}};
        const QMap<QString, QString> depois = armazenado(a.outra.get(), sqlRegistro, 1);
        QStringList diferentes;
        for (const Aceito& x : aceitos) {
            const QString chave = (x.c.configuracao ? QStringLiteral("CONFIG.") : QString()) + x.c.coluna.toUpper();
            if (!depois.contains(chave)) {
                diferentes << QStringLiteral("%1 (%2): not read back").arg(x.c.nome, x.c.coluna);
                continue;
            }
            QString quer = esperado(x.c, x.digitado);
            QString tem = comoArmazenado(x.c, depois.value(guardadaEm.value(chave, chave)));
            // The reservation time is kept as a fraction of a day: hours/24 + minutes/1440,
            // whatever the hours and minutes typed ("25:61" too).
            if (chave == QLatin1String("DESC_HR_EXECUCAO_JOB_RESERVA")) {
                const QStringList hm = x.digitado.split(QLatin1Char(':'));
                quer = hm.size() == 2 ? QString::number(hm[0].toInt() / 24.0 + hm[1].toInt() / 1440.0, 'f', 9) : QString();
                tem = tem.isEmpty() ? tem : QString::number(tem.toDouble(), 'f', 9);
            }
            // The default title species is kept by its key: a code that is no species clears it
            // (by design, without a word), and the code then reads back empty.
            if (x.c.nome == QLatin1String("DBEdit6") && !especieExiste(a.outra.get(), x.digitado)) quer.clear();
            if (quer != tem)
                diferentes << QStringLiteral("%1 (%2): typed '%3', stored '%4'")
                                  .arg(x.c.nome, x.c.coluna, x.digitado.left(60), tem.left(60));
            else
                ++figuras().gravadas;
        }
        for (const Controle& c : recusados) {
            const QString chave = (c.configuracao ? QStringLiteral("CONFIG.") : QString()) + c.coluna.toUpper();
            if (depois.value(chave) != antes.value(chave))
                diferentes << QStringLiteral("%1 (%2): refused, yet stored '%3' (was '%4')")
                                  .arg(c.nome, c.coluna, depois.value(chave).left(60), antes.value(chave).left(60));
        }
        QVERIFY2(diferentes.isEmpty(), qPrintable(diferentes.join(QLatin1Char('\n'))));

        // Never inside a statement.
        if (!h.sonda.isEmpty()) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }

        // The stored record passes the save rules.
        quaro::db::Connection verifica;
        verifica.setDatabaseName(QStringLiteral("Verifica_Hostil"));
        verifica.setParams({QStringLiteral("DATABASE NAME=") + a.db.name()});
        verifica.open();
        quaro::db::Query q;
        q.setDatabaseName(QStringLiteral("Verifica_Hostil"));
        q.setSql(tela.Q_Parametros->sql());
        q.setCachedUpdates(true);
        q.open();
        QVERIFY(q.locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
        q.edit();
        regras_parametros::Contexto contexto(q, nullptr, nullptr);
        const auto recusa = regras_parametros::Avalia(contexto);
        QVERIFY2(!recusa, recusa ? qPrintable(QStringLiteral("rule %1 %2: %3")
                                                  .arg(recusa->numero).arg(QString::fromLatin1(recusa->nome), recusa->recusa.texto))
                                 : "");
        q.cancel();
    }

    // The search box of the search dialog the coded fields open: every column, a pattern and a
    // comparison operator, letter case by the server and as typed. A search never fails on the
    // server; a row found holds the text (the user's % and _ are the documented wildcards).
    void pesquisas_data() { editor_data(); }
    void pesquisas()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const int registros = a.valor(QStringLiteral("select count(*) from quaro_mat.parametro_materiais")).toInt();
        RastreioSql rastreio(a.conexao->handle());
        QStringList falhas;
        int buscas = 0;
        altera(tela, 1, [&](Editor& ed) {
            // A numeric code (movement type) and a text code (title species).
            for (const char* campo : {"DBEdit2", "DBEdit6"}) {
                quaro::lookup::TCampoCodificado* cc = ed.CamposCodificados.value(QString::fromLatin1(campo));
                QVERIFY(cc);
                Roteiro roteiro([&](QDialog&) {
                    TF_PesquisaGlobal5* d = F_PesquisaGlobal5;
                    for (int coluna = 0; coluna < d->ComboBox1->count(); ++coluna)
                        for (const char* operador : {"Contendo", "="})
                            for (QRadioButton* caixa : {d->RadioMaiuscula, d->RadioIdentico}) {
                                d->ComboBox1->setCurrentIndex(coluna);
                                d->ComboBox2->setCurrentIndex(d->ComboBox2->findData(QString::fromLatin1(operador)));
                                caixa->setChecked(true);
                                const QString onde = QStringLiteral("%1 %2 %3 %4")
                                                         .arg(QString::fromLatin1(campo), d->ComboBox1->currentText(),
                                                              QString::fromLatin1(operador), caixa->objectName());
                                const qsizetype mensagens = dlg->asked.size(), excecoes = erros.textos.size();
                                d->Word_Search->setFocus();
                                d->Word_Search->selectAll();
                                if (h.cola) d->Word_Search->insert(h.texto);
                                else QTest::keyClicks(d->Word_Search, h.texto);
                                QTest::mouseClick(d->B_Localiza, Qt::LeftButton);
                                ++buscas;
                                for (qsizetype i = excecoes; i < erros.textos.size(); ++i)
                                    falhas << QStringLiteral("%1: %2 %3").arg(onde, erros.estados[i], erros.textos[i].left(200));
                                for (qsizetype i = mensagens; i < dlg->asked.size(); ++i)
                                    if (!mensagemClara(dlg->asked[i].text))
                                        falhas << QStringLiteral("%1: unclear message: %2").arg(onde, dlg->asked[i].text);
                                if (dlg->asked.size() > mensagens) continue;   // refused with its message (NUL)
                                if (!d->Query->active()) {
                                    falhas << onde + QStringLiteral(": no result");
                                    continue;
                                }
                                // Without wildcards every row found holds the text as typed (trimmed).
                                const QString v = h.texto.trimmed();
                                if (v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_'))) continue;
                                while (d->DataSource1->canFetchMore({})) d->DataSource1->fetchMore({});
                                for (int r = 0; r < d->DataSource1->rowCount(); ++r) {
                                    const QString valor = d->DataSource1->index(r, coluna).data(Qt::DisplayRole).toString();
                                    const bool contem = QLatin1String(operador) == QLatin1String("=")
                                                            ? valor.compare(v, Qt::CaseInsensitive) == 0
                                                            : valor.contains(v, Qt::CaseInsensitive);
                                    if (!contem) {
                                        falhas << QStringLiteral("%1: row '%2' found").arg(onde, valor);
                                        break;
                                    }
                                }
                            }
                });
                try {
                    cc->Pesquisa();
                } catch (const quaro::ui::EAbort&) {
                }
                QCOMPARE(roteiro.vezes, 1);
                reativa(ed);
            }
        });
        QVERIFY(buscas >= 8);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        // Quotes and backslashes went doubled inside the literal, never as typed.
        if (h.sonda.contains(QLatin1Char('\'')) || h.sonda.contains(QLatin1Char('\\'))) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }
        QCOMPARE(a.valor(QStringLiteral("select count(*) from quaro_mat.parametro_materiais")).toInt(), registros);
    }

    // The quotation participants list: the value typed into each cell of a new row, the row then
    // posted. A value outside the column's limits or not a number is refused by the cell; one
    // accepted is stored exactly as typed.
    void participantes_data() { editor_data(); }
    void participantes()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        Ambiente a;
        a.executa(QStringLiteral("delete from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1"));
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        RastreioSql rastreio(a.conexao->handle());
        QStringList falhas;
        QStringList esperados;   // "initial|final|count" of the rows that must be stored
        altera(tela, 1, [&](Editor& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            auto* adiciona = controle<QToolButton>(ed, "B_Adiciona");
            QVERIFY(grade && adiciona);
            quaro::db::Query& q = *ed.Q_Participantes;
            const char* const campos[] = {"VALOR_INICIAL", "VALOR_FINAL", "QUANTIDADE_PARTICIPANTE"};
            // Valid values of the other cells: ranges apart, a different count on each row.
            const QStringList outros[] = {{"", "900000000", "1"}, {"100", "", "2"}, {"200000", "300000", ""}};
            for (int coluna = 0; coluna < 3; ++coluna) {
                ++figuras().entradas;
                mostraPagina(adiciona);
                QTest::mouseClick(adiciona, Qt::LeftButton);
                QCOMPARE(q.state(), quaro::db::Query::State::Insert);
                const QModelIndex celula = grade->model()->index(q.recNo(), q.fieldByName(QLatin1String(campos[coluna])).index());
                grade->setCurrentIndex(celula);
                grade->edit(celula);
                QLineEdit* editor = nullptr;
                QVERIFY(QTest::qWaitFor([&] { return (editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) != nullptr; }, 1000));
                QVERIFY2(editor, "no cell editor");
                if (h.cola) {
                    QGuiApplication::clipboard()->setText(h.texto);
                    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(editor, h.texto);
                }
                const qsizetype mensagens = dlg->asked.size();
                QTest::keyClick(editor, Qt::Key_Return);
                const bool recusado = dlg->asked.size() > mensagens;
                for (qsizetype i = mensagens; i < dlg->asked.size(); ++i)
                    if (!mensagemClara(dlg->asked[i].text))
                        falhas << QStringLiteral("%1: unclear message: %2").arg(QLatin1String(campos[coluna]), dlg->asked[i].text);
                if (recusado) {
                    ++figuras().recusadas;
                    if (!q.fieldByName(QLatin1String(campos[coluna])).isNull())
                        falhas << QStringLiteral("%1: refused, yet the cell holds %2")
                                      .arg(QLatin1String(campos[coluna]), q.fieldByName(QLatin1String(campos[coluna])).asString());
                    q.cancel();
                    continue;
                }
                for (int k = 0; k < 3; ++k)
                    if (k != coluna) q.fieldByName(QLatin1String(campos[k])).setAsString(outros[coluna][k]);
                QStringList linha = outros[coluna];
                linha[coluna] = h.texto;   // what was typed, not what the cell kept of it
                const qsizetype antes = dlg->asked.size();
                QTest::keyClick(grade, Qt::Key_Up);
                if (q.state() == quaro::db::Query::State::Insert) {
                    if (dlg->asked.size() == antes) falhas << QStringLiteral("%1: row not posted, no message").arg(campos[coluna]);
                    for (qsizetype i = antes; i < dlg->asked.size(); ++i)
                        if (!mensagemClara(dlg->asked[i].text))
                            falhas << QStringLiteral("%1: unclear message: %2").arg(QLatin1String(campos[coluna]), dlg->asked[i].text);
                    ++figuras().recusadas;
                    q.cancel();
                    continue;
                }
                esperados << QStringLiteral("%1|%2|%3").arg(numeroCanonico(linha[0]), numeroCanonico(linha[1]), numeroCanonico(linha[2]));
            }
        });
        for (int i = 0; i < erros.textos.size(); ++i)
            falhas << QStringLiteral("error %1: %2").arg(erros.estados[i], erros.textos[i].left(200));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        // Stored exactly as typed (numbers compared by value: 1500 and 1500.00 are the same).
        PGresult* r = PQexec(a.outra.get(), "select valor_inicial::text, valor_final::text, quantidade_participante::text "
                                            "from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1 "
                                            "order by quantidade_participante");
        QStringList guardados;
        for (int i = 0; i < PQntuples(r); ++i)
            guardados << QStringLiteral("%1|%2|%3").arg(numeroCanonico(QString::fromUtf8(PQgetvalue(r, i, 0))),
                                                        numeroCanonico(QString::fromUtf8(PQgetvalue(r, i, 1))),
                                                        numeroCanonico(QString::fromUtf8(PQgetvalue(r, i, 2))));
        PQclear(r);
        figuras().gravadas += int(guardados.size());
        guardados.sort();
        esperados.sort();
        QCOMPARE(guardados, esperados);
        if (!h.sonda.isEmpty()) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }
    }

    // The BRC product line cell of a group: a code that is no product line is refused with the
    // cell's message and the group keeps its line; a code taken is stored as typed (the cell trims
    // the blanks around it).
    void linhaBRC_data() { editor_data(); }
    void linhaBRC()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        RastreioSql rastreio(a.conexao->handle());
        const auto linha = [&] {
            return a.valor(QStringLiteral("select coalesce(l.codigo_linha::text, '') from quaro_mat.grupo g "
                                          "left join quaro_ven.linha l on l.sequencial_linha = g.sequencial_linha "
                                          "where g.codigo_familia = 1 and g.codigo_grupo = 1")).toString();
        };
        const QString antes = linha();
        QStringList ditas;
        altera(tela, 1, [&](Editor& ed) {
            ed.PageControl1->setCurrentIndex(6);
            quaro::db::Query* q = ed.Q_MateriaisBRC;
            QVERIFY(q->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {1, 1}));
            auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
            const QModelIndex celula = grade->model()->index(q->recNo(), q->fieldByName("codigo_linha").index());
            grade->setCurrentIndex(celula);
            grade->edit(celula);
            QCoreApplication::processEvents();
            auto* edit = grade->findChild<QLineEdit*>(QStringLiteral("grdMateriaisBRCCodigoLinha"));
            QVERIFY(edit);
            ++figuras().entradas;
            edit->selectAll();
            if (h.cola) {
                QGuiApplication::clipboard()->setText(h.texto);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(edit, h.texto);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            QCoreApplication::processEvents();
            for (const Asked& p : dlg->asked) ditas << p.text;
            QVERIFY(!q->updatesPending());
        });
        // The cell's refusals come as messages or, for a text that is no number, through the error
        // dialog; never from the server.
        for (int i = 0; i < erros.textos.size(); ++i) {
            QVERIFY2(erros.estados[i].isEmpty(), qPrintable(QStringLiteral("server error %1: %2").arg(erros.estados[i], erros.textos[i].left(200))));
            ditas << erros.textos[i];
        }
        for (const QString& t : ditas) QVERIFY2(mensagemClara(t), qPrintable(t));
        if (ditas.isEmpty()) {
            QCOMPARE(linha(), h.texto.trimmed());
            ++figuras().gravadas;
        } else {
            QCOMPARE(linha(), antes);
            ++figuras().recusadas;
        }
        if (!h.sonda.isEmpty()) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }
    }

    // The material picker of the barcode list: its three code edits (family, group, material).
    // What is no code is refused with the edit's message; a search after it never fails on the
    // server and finds only materials of the codes the edits hold; nothing reaches a statement's text.
    void seletorDeMateriais_data() { editor_data(); }
    void seletorDeMateriais()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        RastreioSql rastreio(a.conexao->handle());
        QStringList falhas;
        altera(tela, 1, [&](Editor& ed) {
            Roteiro roteiro([&](QDialog& d) {
                // The searches the picker opens with F3: family and group by name, material by
                // the column the dialog offers first.
                if (auto* g = qobject_cast<TF_PesquisaGlobal*>(&d)) {
                    pesquisaHostil(*g, g->B_Pesquisa, 0, h, g->windowTitle(), *dlg, erros, falhas);
                    return;
                }
                if (auto* g = qobject_cast<TF_PesquisaGlobal2*>(&d)) {
                    pesquisaHostil(*g, g->B_Pesquisa, g->ComboBox1->currentIndex(), h, g->windowTitle(), *dlg, erros, falhas);
                    return;
                }
                auto* p = qobject_cast<TF_PesquisaMaterialFamiliaGrupo*>(&d);
                QVERIFY(p);
                // Family 1 first, so that the group edit is open to typing.
                const QList<QPair<QLineEdit*, QString>> edits{{p->Edit2, QStringLiteral("1")}, {p->Edit3, QString()},
                                                               {p->Edit1, QString()}};
                for (const auto& [edit, depois] : edits) {
                    ++figuras().entradas;
                    const QString nome = edit->objectName();
                    const qsizetype mensagens = dlg->asked.size();
                    edit->setFocus(Qt::OtherFocusReason);
                    edit->selectAll();
                    if (h.cola) {
                        QGuiApplication::clipboard()->setText(h.texto);
                        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        QTest::keyClicks(edit, h.texto);
                    }
                    const bool recusado = dlg->asked.size() > mensagens;
                    for (qsizetype i = mensagens; i < dlg->asked.size(); ++i)
                        if (!mensagemClara(dlg->asked[i].text))
                            falhas << QStringLiteral("%1: unclear message: %2").arg(nome, dlg->asked[i].text);
                    if (!recusado && edit->text() != h.texto)
                        falhas << QStringLiteral("%1: typed '%2', holds '%3' and nothing was said").arg(nome, h.texto.left(60), edit->text());
                    if (recusado) ++figuras().recusadas;
                    // The user corrects the edit and leaves it.
                    edit->setText(depois);
                    p->B_Localiza->setFocus(Qt::OtherFocusReason);
                    QCoreApplication::processEvents();
                }
                // The value in the search of each edit (family 1 chosen, so the group's and the
                // material's searches are of that family); the edits keep their codes.
                for (QLineEdit* edit : {p->Edit2, p->Edit3, p->Edit1}) {
                    edit->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(edit, Qt::Key_F3);
                    reativaDialogo(*p);
                }
                if (p->Edit2->text() != QLatin1String("1") || !p->Edit3->text().isEmpty() || !p->Edit1->text().isEmpty())
                    falhas << QStringLiteral("a cancelled search changed the codes: %1 %2 %3").arg(p->Edit2->text(), p->Edit3->text(), p->Edit1->text());
                p->B_Localiza->click();
                QVERIFY(p->Q_Material->active());
                for (p->Q_Material->first(); !p->Q_Material->eof(); p->Q_Material->next())
                    if (p->Q_Material->fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger() != 1)
                        falhas << QStringLiteral("material %1 of another family found").arg(p->Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
                p->B_Cancela->click();
            });
            controle<QPushButton>(ed, "btnIncluiMaterialLeituraCodBarrasObrigatorio")->click();
            QCOMPARE(roteiro.vezes, 4);   // the picker and its three searches
        });
        for (int i = 0; i < erros.textos.size(); ++i)
            falhas << QStringLiteral("error %1: %2").arg(erros.estados[i], erros.textos[i].left(200));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        // The material search composes its text as a quoted literal: quotes and backslashes went
        // doubled inside it, never as typed.
        if (h.sonda.contains(QLatin1Char('\'')) || h.sonda.contains(QLatin1Char('\\'))) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }
    }

    // The search bar of the divergence users' search: a search never fails on the server, and a
    // user found holds the text as typed (the user's % and _ are wildcards).
    void pesquisaDeUsuarios_data() { editor_data(); }
    void pesquisaDeUsuarios()
    {
        QFETCH(int, indice);
        const Hostil& h = hostis()[indice];
        Ambiente a;
        a.executa(QStringLiteral("update quaro_mat.parametro_materiais set permite_baixar_divergencia_ne = 1 where codigo_empresa = 1"));
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        RastreioSql rastreio(a.conexao->handle());
        QStringList falhas;
        altera(tela, 1, [&](Editor& ed) {
            Roteiro roteiro([&](QDialog&) {
                ++figuras().entradas;
                TF_PesquisaGlobal* d = F_PesquisaGlobal;
                const qsizetype mensagens = dlg->asked.size();
                d->Word_Search->setFocus();
                d->Word_Search->selectAll();
                if (h.cola) d->Word_Search->insert(h.texto);
                else QTest::keyClicks(d->Word_Search, h.texto);
                QTest::mouseClick(d->B_Pesquisa, Qt::LeftButton);
                for (qsizetype i = mensagens; i < dlg->asked.size(); ++i)
                    if (!mensagemClara(dlg->asked[i].text))
                        falhas << QStringLiteral("unclear message: %1").arg(dlg->asked[i].text);
                if (dlg->asked.size() > mensagens) {
                    ++figuras().recusadas;
                    return;
                }
                const QString v = h.texto.trimmed();
                if (!d->Query->active()) {
                    falhas << QStringLiteral("no result");
                    return;
                }
                if (v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_'))) return;
                for (d->Query->first(); !d->Query->eof(); d->Query->next())
                    if (!d->Query->fields(0).asString().contains(v, Qt::CaseInsensitive))
                        falhas << QStringLiteral("user '%1' found").arg(d->Query->fields(0).asString());
            });
            auto* b = controle<QAbstractButton>(ed, "b_adiciona_usuario");
            mostraPagina(b);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(roteiro.vezes, 1);
        });
        for (int i = 0; i < erros.textos.size(); ++i)
            falhas << QStringLiteral("error %1: %2").arg(erros.estados[i], erros.textos[i].left(200));
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        if (h.sonda.contains(QLatin1Char('\'')) || h.sonda.contains(QLatin1Char('\\'))) {
            const QList<QByteArray> com = rastreio.instrucoesCom(h.sonda);
            QVERIFY2(com.isEmpty(), com.isEmpty() ? "" : com.first().left(400).constData());
        }
        QCOMPARE(a.valor(QStringLiteral("select count(*) from quaro_mat.parametro_materiais_usuario_cp where codigo_empresa = 1")).toInt(), 1);
    }
};

QTEST_MAIN(TestParametersHostil)
#include "test_parameters_hostil.moc"
