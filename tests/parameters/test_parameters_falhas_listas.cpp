// Faults at every statement of the writes of the editor's companion lists (falhas_operacao.h says
// what each fault must leave behind): a quotation participant range added and one deleted, a
// divergence user added (the record's pending change is saved first) and one removed, barcode
// materials included through the picker, a kind changed and a material excluded, and a BRC product
// line changed in its cell. Besides the database, each list must show exactly what is stored
// after every fault (a row the server refused is not shown as if it were stored).
#include "falhas_operacao.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupedView.h"
#include "roteiro_pesquisa.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(quaro::test::TipoFalha)

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using Editor = TF_Parametros_Materiais_Detalhe;

namespace {

Editor& editor(Cenario& c) { return *c.tela->detalhe(); }

void abreEditor(Cenario& c, const std::function<void()>& corpo)
{
    altera(*c.tela, 1, [&](Editor&) { corpo(); });
}

// Before another attempt: a list the end of the session left unread (its re-read failed with the
// session) is read again, as opening the editor again does.
std::function<void(Cenario&)> releSeFechada(Query* Editor::*lista)
{
    return [lista](Cenario& c) {
        Query* q = editor(c).*lista;
        if (!q->active()) q->open();
    };
}

// Clicks a list button on its page, as the user sees it.
void clica(Cenario& c, const char* botao)
{
    auto* b = controle<QAbstractButton>(editor(c), botao);
    mostraPagina(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Rows of a list, one text per row ("a|b|c"), sorted: the database's on one side (a statement
// whose columns are cast to text), the grid's on the other.
QStringList doBanco(Cenario& c, const QString& sql)
{
    QStringList out;
    PGresult* r = PQexec(c.a.outra.get(), sql.toUtf8().constData());
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList linha;
        for (int j = 0; j < PQnfields(r); ++j) linha << QString::fromUtf8(PQgetvalue(r, i, j));
        out << linha.join(QLatin1Char('|'));
    }
    PQclear(r);
    out.sort();
    return out;
}

// Numbers as the server writes a float8 (1000, 1000.5).
QString texto(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble());
    return v.toString();
}

// What a plain grid shows of the named fields, row by row, leaving out the row being typed in
// (state Insert or Edit) when `semOPendente`.
QStringList daGrade(quaro::ui::DBGrid* grade, const QStringList& campos, bool semOPendente = false)
{
    QStringList out;
    Query* q = grade->dataSet();
    if (!q || !q->active()) return out;
    const bool editando = q->state() == Query::State::Insert || q->state() == Query::State::Edit;
    QAbstractItemModel* m = grade->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (semOPendente && editando && r == q->recNo()) continue;
        QStringList linha;
        for (const QString& campo : campos) linha << texto(m->index(r, q->fieldByName(campo).index()).data(Qt::EditRole));
        out << linha.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}

// A list after a fault: exactly what is stored, or nothing when reading it back failed (the
// error said so). Pending changes are never left behind.
QString mostraOGravado(Query& q, const QStringList& naGrade, const QStringList& noBanco)
{
    if (!q.active()) return {};
    if (q.updatesPending()) return QStringLiteral("the list keeps a change the server did not take");
    if (naGrade != noBanco)
        return QStringLiteral("the list shows [%1], the database holds [%2]").arg(naGrade.join(QLatin1String(", ")),
                                                                                noBanco.join(QLatin1String(", ")));
    return {};
}

// ---- participants ------------------------------------------------------------------------------

const char* const kUmaFaixa =
    "DELETE FROM quaro_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1;"
    "INSERT INTO quaro_mat.parametro_cotacao_participante VALUES (1, 1, 1000, 5000, 3), (1, 2, 6000, 9000, 4);";

QStringList participantesNoBanco(Cenario& c)
{
    return doBanco(c, QStringLiteral("SELECT valor_inicial::float8, valor_final::float8, quantidade_participante "
                                     "FROM quaro_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1"));
}

quaro::ui::DBGrid* gradeParticipantes(Cenario& c) { return controle<quaro::ui::DBGrid>(editor(c), "dbgParticipantes"); }

const QStringList kCamposParticipante{QStringLiteral("VALOR_INICIAL"), QStringLiteral("VALOR_FINAL"),
                                      QStringLiteral("QUANTIDADE_PARTICIPANTE")};

// ---- users -------------------------------------------------------------------------------------

QStringList usuariosNoBanco(Cenario& c)
{
    return doBanco(c, QStringLiteral("SELECT usuario FROM quaro_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 1"));
}

// ---- barcode materials -------------------------------------------------------------------------

QStringList codBarrasNoBanco(Cenario& c)
{
    return doBanco(c, QStringLiteral("SELECT codigo_material, tipo_codigo_barra FROM quaro_mat.material_saida_codbarras "
                                     "WHERE codigo_empresa = 1"));
}

quaro::ui::GroupedView* gradeCodBarras(Cenario& c)
{
    return controle<quaro::ui::GroupedView>(editor(c), "grd_MateriaisLeituraCodBarrasObrigatorio");
}

// What the grouped grid shows: code and kind (its stored value) of every material row.
QStringList codBarrasNaGrade(Cenario& c)
{
    QStringList out;
    auto* m = gradeCodBarras(c)->groupingModel();
    const std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
        for (int r = 0; r < m->rowCount(pai); ++r) {
            const QModelIndex i = m->index(r, 0, pai);
            if (m->isGroup(i)) {
                percorre(i);
                continue;
            }
            const QString tipo = i.siblingAtColumn(1).data(Qt::DisplayRole).toString();
            out << i.data(Qt::DisplayRole).toString() + QLatin1Char('|')
                       + (tipo == QLatin1String("Simples") ? QStringLiteral("0") : tipo == QLatin1String("Prefixo 2") ? QStringLiteral("1") : tipo);
        }
    };
    percorre({});
    out.sort();
    return out;
}

// Chooses the kind of a listed material in its drop-down, as the user does.
void escolheTipo(Cenario& c, qint64 material, int tipo)
{
    Editor& ed = editor(c);
    quaro::ui::GroupedView* grade = gradeCodBarras(c);
    ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
    Query* q = ed.Q_MaterialSaidaCodBarras;
    QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {material}));
    const QModelIndex celula = grade->groupingModel()->indexOfRow(q->recNo()).siblingAtColumn(1);
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    auto* combo = grade->findChild<QComboBox*>();
    QVERIFY(combo);
    combo->setCurrentIndex(tipo);
    emit combo->activated(tipo);
    // The drop-down closes as the user leaves the cell (the grid may have been built again).
    grade->setCurrentIndex(grade->groupingModel()->indexOfRow(q->recNo()));
    QCoreApplication::processEvents();
}

// ---- BRC product lines -------------------------------------------------------------------------

// The groups the list holds, with their line as stored, and as the grid shows them.
QStringList linhasNaGrade(Cenario& c, bool doBancoTambem, QStringList* noBanco)
{
    QStringList out;
    Query* q = editor(c).Q_MateriaisBRC;
    if (!q->active()) return out;
    auto* grade = controle<quaro::ui::DBGrid>(editor(c), "cxGrid2");
    QAbstractItemModel* m = grade->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const auto v = [&](const char* campo) { return texto(m->index(r, q->fieldByName(campo).index()).data(Qt::EditRole)); };
        out << v("CODIGO_FAMILIA") + QLatin1Char('|') + v("CODIGO_GRUPO") + QLatin1Char('|') + v("SEQUENCIAL_LINHA");
        if (doBancoTambem)
            *noBanco << v("CODIGO_FAMILIA") + QLatin1Char('|') + v("CODIGO_GRUPO") + QLatin1Char('|')
                            + c.a.valor(QStringLiteral("SELECT coalesce(sequencial_linha::text, '') FROM quaro_mat.grupo "
                                                       "WHERE codigo_familia = %1 AND codigo_grupo = %2")
                                            .arg(v("CODIGO_FAMILIA"), v("CODIGO_GRUPO")))
                                  .toString();
    }
    out.sort();
    if (noBanco) noBanco->sort();
    return out;
}

// Types a line code into the cell of a group and leaves it with Enter; an error box took the
// focus, so the editor is the active window again first.
void digitaLinha(Cenario& c, int familia, int grupo, const QString& codigo)
{
    Editor& ed = editor(c);
    QApplication::setActiveWindow(&ed);
    digitaLinhaBrc(ed, familia, grupo, codigo);
}

} // namespace

class TestParametersFalhasListas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { F_PesquisaGlobal = new TF_PesquisaGlobal; }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
    }

    void participanteIncluido_data()
    {
        QTest::addColumn<TipoFalha>("tipo");
        QTest::newRow("erro no servidor") << TipoFalha::ErroNoServidor;
        QTest::newRow("fim da sessão") << TipoFalha::FimDaSessao;
    }
    // A new range added, typed and posted. A row the server refused is dropped and the list read
    // again (the user adds it again); one refused before it was written stays typed. The other
    // rows always show what is stored.
    void participanteIncluido()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("participant added");
        op.preparo = QString::fromLatin1(kUmaFaixa);
        op.abre = abreEditor;
        op.prepara = [](Cenario& c) {
            clica(c, "B_Adiciona");
            Query& q = *editor(c).Q_Participantes;
            QCOMPARE(q.state(), Query::State::Insert);
            q.fieldByName("VALOR_INICIAL").setAsString("10000");
            q.fieldByName("VALOR_FINAL").setAsString("20000");
            q.fieldByName("QUANTIDADE_PARTICIPANTE").setAsString("5");
        };
        // A fault before the row's write (its checks) leaves it typed; one at the write drops it.
        // A list the end of the session left unread is read again first (as opening the editor
        // again does).
        op.retoma = [prepara = op.prepara](Cenario& c) {
            Query& q = *editor(c).Q_Participantes;
            if (!q.active()) q.open();
            if (q.state() != Query::State::Insert) prepara(c);
        };
        op.tenta = [](Cenario& c) { QTest::keyClick(gradeParticipantes(c), Qt::Key_Up); };
        op.tela = [](Cenario& c, bool gravado) -> QString {
            Query& q = *editor(c).Q_Participantes;
            if (!gravado && q.state() == Query::State::Insert) {
                const QString digitado = q.fieldByName("VALOR_INICIAL").asString() + QLatin1Char('|')
                                         + q.fieldByName("VALOR_FINAL").asString() + QLatin1Char('|')
                                         + q.fieldByName("QUANTIDADE_PARTICIPANTE").asString();
                if (digitado != QLatin1String("10000|20000|5")) return QStringLiteral("the typed row shows %1").arg(digitado);
                const QStringList outras = daGrade(gradeParticipantes(c), kCamposParticipante, true);
                return outras == participantesNoBanco(c)
                           ? QString()
                           : QStringLiteral("the other rows show [%1]").arg(outras.join(QLatin1String(", ")));
            }
            return mostraOGravado(q, daGrade(gradeParticipantes(c), kCamposParticipante, true), participantesNoBanco(c));
        };
        op.confere = [](Cenario& c) {
            QCOMPARE(participantesNoBanco(c), (QStringList{"10000|20000|5", "1000|5000|3", "6000|9000|4"}));
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    void participanteExcluido_data() { participanteIncluido_data(); }
    void participanteExcluido()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("participant deleted");
        op.preparo = QString::fromLatin1(kUmaFaixa);
        op.abre = abreEditor;
        // A list the end of the session left unread is read again first (as opening the editor
        // again does).
        op.retoma = releSeFechada(&Editor::Q_Participantes);
        op.tenta = [](Cenario& c) {
            Query& q = *editor(c).Q_Participantes;
            QVERIFY(q.locate("VALOR_INICIAL", {6000}));
            quaro::ui::DBGrid* grade = gradeParticipantes(c);
            mostraPagina(grade);
            // The delete acts on the grid that has the focus (after an error box, the editor is
            // the active window again first).
            QApplication::setActiveWindow(&editor(c));
            QVERIFY(QTest::qWaitFor([&] { return editor(c).isActiveWindow(); }));
            grade->setFocus(Qt::OtherFocusReason);
            QVERIFY(grade->hasFocus());
            clica(c, "B_Exclui");
        };
        op.tela = [](Cenario& c, bool) -> QString {
            return mostraOGravado(*editor(c).Q_Participantes, daGrade(gradeParticipantes(c), kCamposParticipante),
                                  participantesNoBanco(c));
        };
        op.confere = [](Cenario& c) { QCOMPARE(participantesNoBanco(c), QStringList{"1000|5000|3"}); };
        falhaEmCadaInstrucao(op, tipo);
    }

    // The record has a pending change: adding a user saves it first (one commit), then adds the
    // user (another).
    void usuarioIncluido_data() { participanteIncluido_data(); }
    void usuarioIncluido()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("user added");
        op.preparo = QStringLiteral("UPDATE quaro_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 "
                                    "WHERE codigo_empresa = 1");
        op.confirmacoes = 2;
        op.abre = abreEditor;
        op.prepara = [](Cenario& c) { c.tela->Q_Parametros->fieldByName("DIAS_VENCIMENTO").setAsInteger(61); };
        op.tenta = [](Cenario& c) {
            const qsizetype erros = c.erro.mostradas.size();
            Roteiro roteiro([&](QDialog&) {
                Query& q = *F_PesquisaGlobal->Query;
                // A search the server failed shows no users: the user gives up.
                if (c.erro.mostradas.size() > erros || !q.active() || !q.locate("Usuário", {QStringLiteral("carla_mendes")}))
                    return;
                F_PesquisaGlobal->DBGrid1->setCurrentIndex(F_PesquisaGlobal->DBGrid1->model()->index(q.recNo(), 0));
                QTest::mouseClick(F_PesquisaGlobal->B_OK, Qt::LeftButton);
            });
            clica(c, "b_adiciona_usuario");
        };
        op.tela = [](Cenario& c, bool) -> QString {
            Query& registro = *c.tela->Q_Parametros;
            // The record: saved, or still holding what was typed; editable either way.
            if (registro.state() != Query::State::Edit) return QStringLiteral("the record is not editable");
            if (registro.fieldByName("DIAS_VENCIMENTO").asInteger() != 61) return QStringLiteral("the typed value is gone");
            auto* grade = controle<quaro::ui::DBGrid>(editor(c), "cxGrid1");
            return mostraOGravado(*editor(c).Q_Compras_Usuarios, daGrade(grade, {QStringLiteral("USUARIO")}),
                                  usuariosNoBanco(c));
        };
        op.confere = [](Cenario& c) {
            QCOMPARE(usuariosNoBanco(c), (QStringList{"ana_souza", "carla_mendes"}));
            QCOMPARE(registro(c.a, 1, "dias_vencimento"), QStringLiteral("61"));
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    void usuarioExcluido_data() { participanteIncluido_data(); }
    void usuarioExcluido()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("user removed");
        op.preparo = QStringLiteral("UPDATE quaro_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 "
                                    "WHERE codigo_empresa = 1;"
                                    "INSERT INTO quaro_mat.parametro_materiais_usuario_cp VALUES (900, 'bruno_lima', 1)");
        op.abre = abreEditor;
        op.retoma = releSeFechada(&Editor::Q_Compras_Usuarios);
        op.tenta = [](Cenario& c) {
            QVERIFY(editor(c).Q_Compras_Usuarios->locate("USUARIO", {QStringLiteral("bruno_lima")}));
            clica(c, "b_exclui_usuario");
        };
        op.tela = [](Cenario& c, bool) -> QString {
            auto* grade = controle<quaro::ui::DBGrid>(editor(c), "cxGrid1");
            return mostraOGravado(*editor(c).Q_Compras_Usuarios, daGrade(grade, {QStringLiteral("USUARIO")}),
                                  usuariosNoBanco(c));
        };
        op.confere = [](Cenario& c) { QCOMPARE(usuariosNoBanco(c), QStringList{"ana_souza"}); };
        falhaEmCadaInstrucao(op, tipo);
    }

    // Two materials of family 1 ticked in the picker and included.
    void codBarrasIncluidos_data() { participanteIncluido_data(); }
    void codBarrasIncluidos()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("barcode materials included");
        op.abre = abreEditor;
        op.tenta = [](Cenario& c) {
            const qsizetype erros = c.erro.mostradas.size();
            Roteiro roteiro([&](QDialog& d) {
                auto* p = qobject_cast<TF_PesquisaMaterialFamiliaGrupo*>(&d);
                QVERIFY(p);
                // A step the server failed: the user gives up.
                const auto falhou = [&] { return c.erro.mostradas.size() > erros; };
                p->Edit2->setText(QStringLiteral("1"));
                p->B_Localiza->click();
                for (qint64 codigo : {1002, 1011}) {
                    if (falhou() || !p->Q_Material->active() || !p->Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), {codigo}))
                        return;
                    const QModelIndex i = p->grd_Materiais->groupingModel()->indexOfRow(p->Q_Material->recNo());
                    p->grd_Materiais->model()->setData(i, Qt::Checked, Qt::CheckStateRole);
                }
                if (!falhou()) p->B_OK->click();
            });
            editor(c).PageControl1->setCurrentWidget(editor(c).tbRequisicoes->parentWidget()->parentWidget());
            controle<QPushButton>(editor(c), "btnIncluiMaterialLeituraCodBarrasObrigatorio")->click();
        };
        op.tela = [](Cenario& c, bool) -> QString {
            return mostraOGravado(*editor(c).Q_MaterialSaidaCodBarras, codBarrasNaGrade(c), codBarrasNoBanco(c));
        };
        op.confere = [](Cenario& c) {
            QCOMPARE(codBarrasNoBanco(c), (QStringList{"1001|0", "1002|0", "1011|0", "2001|1"}));
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    void codBarrasTipo_data() { participanteIncluido_data(); }
    void codBarrasTipo()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("barcode kind changed");
        op.abre = abreEditor;
        op.retoma = releSeFechada(&Editor::Q_MaterialSaidaCodBarras);
        op.tenta = [](Cenario& c) { escolheTipo(c, 1001, 1); };
        op.tela = [](Cenario& c, bool) -> QString {
            return mostraOGravado(*editor(c).Q_MaterialSaidaCodBarras, codBarrasNaGrade(c), codBarrasNoBanco(c));
        };
        op.confere = [](Cenario& c) { QCOMPARE(codBarrasNoBanco(c), (QStringList{"1001|1", "2001|1"})); };
        falhaEmCadaInstrucao(op, tipo);
    }

    void codBarrasExcluido_data() { participanteIncluido_data(); }
    void codBarrasExcluido()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("barcode material excluded");
        op.abre = abreEditor;
        op.retoma = releSeFechada(&Editor::Q_MaterialSaidaCodBarras);
        op.tenta = [](Cenario& c) {
            Query* q = editor(c).Q_MaterialSaidaCodBarras;
            QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {2001}));
            gradeCodBarras(c)->setCurrentIndex(gradeCodBarras(c)->groupingModel()->indexOfRow(q->recNo()));
            editor(c).PageControl1->setCurrentWidget(editor(c).tbRequisicoes->parentWidget()->parentWidget());
            controle<QPushButton>(editor(c), "btnExcluiMaterialLeituraCodBarrasObrigatorio")->click();
        };
        op.tela = [](Cenario& c, bool) -> QString {
            return mostraOGravado(*editor(c).Q_MaterialSaidaCodBarras, codBarrasNaGrade(c), codBarrasNoBanco(c));
        };
        op.confere = [](Cenario& c) { QCOMPARE(codBarrasNoBanco(c), QStringList{"1001|0"}); };
        falhaEmCadaInstrucao(op, tipo);
    }

    void linhaBRC_data() { participanteIncluido_data(); }
    void linhaBRC()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("BRC product line changed");
        op.abre = abreEditor;
        op.retoma = releSeFechada(&Editor::Q_MateriaisBRC);
        op.tenta = [](Cenario& c) { digitaLinha(c, 1, 1, QStringLiteral("10")); };
        op.tela = [](Cenario& c, bool) -> QString {
            QStringList noBanco;
            const QStringList naGrade = linhasNaGrade(c, true, &noBanco);
            return mostraOGravado(*editor(c).Q_MateriaisBRC, naGrade, noBanco);
        };
        op.confere = [](Cenario& c) { QCOMPARE(c.a.valor("SELECT sequencial_linha FROM quaro_mat.grupo WHERE codigo_familia = 1 AND codigo_grupo = 1").toInt(), 1); };
        falhaEmCadaInstrucao(op, tipo);
    }
};

QTEST_MAIN(TestParametersFalhasListas)
#include "test_parameters_falhas_listas.moc"
