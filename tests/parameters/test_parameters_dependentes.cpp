// The parameters editor's dependent controls on the real editor and a real database: what each
// switch does to the controls it governs and to the values it clears, the opening applying the
// stored switches, a row change flipping a switch, the requisition-cancelling confirmation, the
// two time edits, and the financial-return options with their allowed list (IN-list key 10).
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/CoresSistema.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/DataSource.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;
using quaro::ui::CorSistema;
using quaro::ui::DataAwareControl;

namespace {

using Editor = TF_Parametros_Materiais_Detalhe;

// Makes the company's row current in the list screen, presses the alter button and hands drive to
// comEditor(). A QVERIFY that fails here returns from this helper alone: the test is marked as
// failed, drive is never called, and the calling test goes on after the call.
void abreRegistro(TF_Parametros_Materiais& tela, int empresa, const std::function<void(Editor&)>& drive)
{
    // The row has to be current before the click, because the tests read and check their fields
    // through the current row of this same dataset.
    QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {empresa}));
    comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); }, drive);
}

// Searches the whole widget tree below editor by object name. The result is also null when the
// name exists but the widget is not a T, so the warning covers a wrong type as well as a wrong
// name. Callers that dereference the result directly rely on that warning to tell which control
// was meant.
template <class T = QWidget>
T* achaControle(QWidget& editor, const QString& nome)
{
    T* w = editor.findChild<T*>(nome);
    if (!w) qWarning("no control %s", qPrintable(nome));
    return w;
}

// Shorthand for the check boxes the tests click most; like achaControle(), it returns null after a
// warning when there is no such box.
quaro::ui::DBCheckBox* caixa(QWidget& editor, const char* nome)
{
    return achaControle<quaro::ui::DBCheckBox>(editor, QString::fromLatin1(nome));
}

// Makes the page holding w current in every page control above it.
void mostraPaginaDe(QWidget* w)
{
    // A QTabWidget keeps its pages inside an inner stacked widget, so the tab control is the
    // grandparent of a page and not its parent. Climbing from w, the ancestor whose grandparent is
    // a QTabWidget is therefore the page to select. Nested tab controls are handled on the same
    // climb, and the loop ends at the widget that has no parent.
    for (QWidget* a = w; a && a->parentWidget(); a = a->parentWidget()) {
        QWidget* acima = a->parentWidget()->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(acima)) tabs->setCurrentWidget(a);
    }
    // Scrolling comes after the pages are switched, in a second climb, so that the scroll areas
    // around w are already on the current page when they are asked to bring it into view.
    for (QWidget* a = w; a; a = a->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(a)) area->ensureWidgetVisible(w);
}

QColor cor(CorSistema c) { return quaro::ui::corSistema(c); }

// Reads the dataset's current row rather than a control, so it shows what the editor has put in
// the row even before a post. A null column stays a null QVariant, which the tests tell apart from
// 0 and from an empty text.
QVariant campo(TF_Parametros_Materiais& tela, const char* nome)
{
    return tela.Q_Parametros->fieldByName(QString::fromLatin1(nome)).value();
}

// The allowed financial-return codes the module's own session left under key 10.
QStringList listaDevolucao()
{
    // Goes to the table with a query of its own instead of asking the editor. The select has no
    // order by, so the tests that name several expected codes sort the list before comparing it.
    Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("select caracter from quaro.clausula_in where chave = 10"));
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.fieldByName(QStringLiteral("caracter")).asString();
    return out;
}

// Each governed control as "name:effect" (effect h = enabled, e = editable, v = shown) with an
// optional colour pair "name:h:on/off" (W = clWindow, M = clMenu, B = clBtnFace).
QString confereGovernados(Editor& ed, const QStringList& governados, bool on)
{
    // Mismatches are gathered instead of stopping at the first, so one run reports all the
    // controls that disagree. QVERIFY cannot be used here because it returns without a value;
    // callers pass the text to QVERIFY2, and an empty result means that everything matched.
    QStringList falhas;
    // Any letter other than W or M is taken as clBtnFace, so a mistyped letter in a colour pair
    // does not raise an error of its own.
    const auto corDe = [](QChar c) {
        return c == QLatin1Char('W') ? cor(CorSistema::clWindow)
             : c == QLatin1Char('M') ? cor(CorSistema::clMenu) : cor(CorSistema::clBtnFace);
    };
    for (const QString& g : governados) {
        // "DBEdit5:h:W/M" splits into the name DBEdit5, the effect h and the pair W/M;
        // "edtDiasPrazo:v" would give two parts and so no colour check.
        const QStringList p = g.split(QLatin1Char(':'));
        QWidget* w = achaControle(ed, p[0]);
        // A missing control is reported and skipped, since the checks below dereference w.
        if (!w) { falhas << p[0] + " missing"; continue; }
        const QString efeito = p.value(1);
        bool estado = false;
        // Enabled is measured up to the window, so a disabled group or page above the control
        // counts as off, while the state of the window itself does not matter. For e and for
        // colours the control must be data-aware, because the result of DataAwareControl::of() is
        // used without a test. For v, isHidden() looks at the control's own hiding, so a control
        // on a tab page that is not current still counts as shown.
        if (efeito == QLatin1String("h")) estado = w->isEnabledTo(w->window());
        else if (efeito == QLatin1String("e")) estado = !DataAwareControl::of(w)->readOnly();
        else estado = !w->isHidden();
        // Both texts go in through a single arg() call, which fills %1 and %2 together and leaves
        // %3 for the expected state, printed as 1 or 0.
        if (estado != on) falhas << QStringLiteral("%1 %2 should be %3").arg(p[0], efeito).arg(on);
        if (p.size() > 2) {
            // The pair is read by position: in "W/M" index 0 is the W expected when on, and index
            // 2 is the M expected when off, with the slash between them. Both colours must
            // therefore be single letters.
            const QColor esperada = corDe(p[2].at(on ? 0 : 2));
            if (DataAwareControl::of(w)->color() != esperada)
                falhas << QStringLiteral("%1 colour %2 instead of %3").arg(p[0], DataAwareControl::of(w)->color().name(), esperada.name());
        }
    }
    return falhas.join(QLatin1Char('\n'));
}

// A fresh database prepared by the statements given, and the list screen shown on it.
struct Cenario {
    // A single string in braces also arrives here as a list of one statement, and Cenario c; uses
    // the prepared database as it stands. The constructor is explicit, so a list of statements
    // does not turn into a scenario by accident.
    explicit Cenario(std::initializer_list<QString> preparo = {})
    {
        // The statements run before the screen is created, so the rows it loads already hold the
        // prepared values. An update made after mostra() would not be certain to reach the
        // dataset.
        for (const QString& sql : preparo) a.executa(sql);
        tela = std::make_unique<TF_Parametros_Materiais>();
        mostra(*tela);
    }
    // The order of the members matters. The environment is built first and destroyed last, the
    // scripted dialogs come next, and the screen is released before both, so it never outlives the
    // database or the dialog script it runs on.
    Ambiente a;
    ScopedDialogs dlg;
    // Held by pointer so that it can be created in the constructor's body, after the preparation;
    // a plain member would be built before the statements ran.
    std::unique_ptr<TF_Parametros_Materiais> tela;
};

// Replaces what a masked edit shows by what the user types.
void digita(quaro::ui::DBEdit* edit, const QString& texto)
{
    // A control on a hidden page cannot take the focus, so its page is brought forward before
    // setFocus().
    mostraPaginaDe(edit);
    edit->setFocus();
    // The wait is needed because focus may arrive only after events are processed. On failure this
    // returns from digita() alone and nothing is typed.
    QTRY_VERIFY(edit->hasFocus());
    // Deleting the whole selection empties the typed positions and leaves the mask's fixed
    // characters. The cursor then goes to 0 so that the keys fill the mask from its first
    // position: "08" ends up as "08:" with blank minutes. An empty texto types nothing and leaves
    // the blank mask, which is how the tests empty a time.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, texto);
}

} // namespace

// The slots that need the editor each build their own Cenario, so no test depends on rows or
// dialogs left by another. Checks on the open editor run inside the function given to
// abreRegistro(), and what is checked after that call sees the state once the editor has been
// dealt with.
class TestParametersDependentes : public QObject {
    Q_OBJECT
private slots:
    // Every switch: the record holds it on with the values it clears; the editor opens with the
    // governed controls on; unticking turns them off and clears (or keeps) the values; ticking
    // again turns them on.
    void regrasDasChaves_data()
    {
        // The text is pasted into the set clause of an update on company 1, so it must be valid
        // SQL without a trailing comma, and text values carry their own quotes.
        QTest::addColumn<QString>("colunas");     // the stored record: switch on and the values
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QStringList>("governados");
        QTest::addColumn<QStringList>("depois");  // COLUMN=value after unticking ("" = null)

        // The percentage goes to 0 and not to null, hence the explicit value after the equals
        // sign.
        QTest::newRow("desconto PIS/COFINS") << "desconto_automatico_custo = 1, percentual_desconto_custo = 3.65"
            << "DBCheckBox3" << QStringList{"DBEdit5:h:W/M"} << QStringList{"PERCENTUAL_DESCONTO_CUSTO=0"};
        // The two code edits are governed by read-only state and their buttons by enabled state,
        // so the same switch is checked with two effects. The description columns have to become
        // null along with the codes, or the editor would go on naming a reason that is no longer
        // set.
        QTest::newRow("workflow de produtos")
            << "utiliza_workflow_produtos = 1, id_motivo_inativar_inclusao = 1, id_motivo_inativar_alteracao = 2"
            << "ckbUtilizaWorkflowProduto"
            << QStringList{"edtMotivoInativarInclusao:e", "edtMotivoInativarAlteracao:e", "btnMotivoInativarInclusao:h",
                           "btnMotivoInativarAlteracao:h"}
            << QStringList{"ID_MOTIVO_INATIVAR_INCLUSAO=", "ID_MOTIVO_INATIVAR_ALTERACAO=", "DESC_MOTIVO_INATIVAR_INCLUSAO=",
                           "DESC_MOTIVO_INATIVAR_ALTERACAO="};
        // Here unticking must leave the three values in the row; it just locks their controls. The
        // time is stored as a fraction of a day, 0.25 being 06:00.
        QTest::newRow("reserva preventiva: valores mantidos")
            << "gera_reserva_preventiva = 1, almoxarifado_reserva = 1, dias_execucao_reserva = 4, hr_execucao_reserva = 0.25"
            << "ckbGerarReservaMateriaisExecucaoPreventivas"
            << QStringList{"edtAlmoxarifadoReserva:e:W/B", "edtDiasExecucaoReserva:e:W/B", "edtHoraExecucaoJobReserva:e:W/B",
                           "btnAlmoxarifadoReserva:h"}
            << QStringList{"DIAS_EXECUCAO_RESERVA=4", "HR_EXECUCAO_RESERVA=0.25", "ALMOXARIFADO_RESERVA=1"};
        // The governed check box is cleared to 0 as well as disabled, unlike the reservation
        // values above, which are kept.
        QTest::newRow("código de barras: bloqueio desmarcado")
            << "codigo_barras_saida_material = 1, bloquear_requisi_erro_leitura = 1"
            << "cbUtilizaSaidaMateriaisLeituraCodBarras"
            << QStringList{"cbBloquearRequisicaoCodBarras:h", "btnIncluiMaterialLeituraCodBarrasObrigatorio:h",
                           "btnExcluiMaterialLeituraCodBarrasObrigatorio:h"}
            << QStringList{"BLOQUEAR_REQUISI_ERRO_LEITURA=0"};
        // Unticking reaches two levels down: it clears the quality-control switch to 0 and also
        // the sector and reason that this second switch governs, with their codes and
        // descriptions.
        QTest::newRow("BRC: almoxarifado, qualidade e as seis colunas")
            << "utiliza_normativa_brc = 1, almoxarifado_recep_material = 1, brc_controle_qualidade = 1, "
               "brc_bloqueio_recepcao_setor = 1, brc_bloqueio_recepcao_motivo = 1"
            << "chkUtilizaBRC"
            << QStringList{"btnAlterarConfiguracoes:h", "edtAlmoxarifadoRecepcao:h", "btnAlmoxarifadoRecepcao:h",
                           "ckbEnviaItensRecepcionadosControleQualidade:h"}
            << QStringList{"ALMOXARIFADO_RECEP_MATERIAL=", "BRC_CONTROLE_QUALIDADE=0", "BRC_BLOQUEIO_RECEPCAO_SETOR=",
                           "BRC_BLOQUEIO_RECEPCAO_MOTIVO=", "CODIGO_BRC_BLOQ_REC_SETOR=", "CODIGO_BRC_BLOQ_REC_MOTIVO=",
                           "DESCRICAO_BRC_BLOQ_REC_SETOR=", "DESCRICAO_BRC_BLOQ_REC_MOTIVO="};
        // The same two columns are cleared when just the inner switch is unticked. The last entry
        // checks that the effect does not travel upwards: the outer switch keeps its 1.
        QTest::newRow("controle de qualidade BRC")
            << "utiliza_normativa_brc = 1, brc_controle_qualidade = 1, brc_bloqueio_recepcao_setor = 1, "
               "brc_bloqueio_recepcao_motivo = 1"
            << "ckbEnviaItensRecepcionadosControleQualidade"
            << QStringList{"edtSetorResponsavelBRC:h", "btnSetorResponsavelBRC:h", "edtMotivoBloqueioBRC:h", "btnMotivoBloqueioBRC:h"}
            << QStringList{"BRC_BLOQUEIO_RECEPCAO_SETOR=", "BRC_BLOQUEIO_RECEPCAO_MOTIVO=", "UTILIZA_NORMATIVA_BRC=1"};
        // The stored letter O has to survive, so that ticking the box again finds the earlier
        // choice.
        QTest::newRow("única solicitação: forma mantida")
            << "unica_solicitacao_compra_mat = 1, forma_gera_solicitacao_compra = 'O'"
            << "chbUnicaSolicitacao" << QStringList{"rdgUnicaSolicitacao:h"}
            << QStringList{"FORMA_GERA_SOLICITACAO_COMPRA=O"};
        QTest::newRow("solicitação reprovada")
            << "notif_solicitacao_reprovada = 1, id_auto_texto_sol_reprovada = 1"
            << "cxSCompraReprovada" << QStringList{"edtSCompraR:h", "btnSCompraR:h", "txtSCompraR:h"}
            << QStringList{"ID_AUTO_TEXTO_SOL_REPROVADA=", "DESC_AUTO_TEXTO_REPR="};
        QTest::newRow("ordem de compra reprovada")
            << "notif_compra_reprovada = 1, id_autotexto_comprareprovada = 1"
            << "cxOrdemCompraR" << QStringList{"edtOCompraR:h", "btnOCompraR:h", "txtOCompraR:h"}
            << QStringList{"ID_AUTOTEXTO_COMPRAREPROVADA=", "DESC_AUTO_TEXTO_COMPRE="};
        // The empty last list means that no column is compared for this switch; the controls and
        // their colours are the whole check.
        QTest::newRow("notify do follow-up")
            << "utiliza_notify_follow_up = 1" << "chbUtilizaNotifyFollowUP"
            << QStringList{"edtAutoTextoFollowUP:h:W/M", "btnAutoTextoOrdemFollowUP:h", "txtAutoTextoOrdemFollowUP:h"}
            << QStringList{};
        // This time is kept as the text '08:00', unlike the reservation time, which is a number.
        // Unticking makes it null together with the descriptions of the last and next runs.
        QTest::newRow("notificação do prazo de entrega")
            << "envia_notif_prazo_entrega = 1, hr_execucao_prazo_entrega = '08:00'" << "DBCheckBoxnotfc"
            << QStringList{"DBEditautoenviarnot:h:W/M", "SpeedButtonautotextoenvnot:h", "DBTextenvinotif:h",
                           "DBEditntfc:h:W/M", "edtHoraPrazo:h:W/M"}
            << QStringList{"HR_EXECUCAO_PRAZO_ENTREGA=", "DESC_ULTIMA_EXEC=", "DESC_PROXIMA_EXEC="};
        QTest::newRow("processo WEB")
            << "utiliza_processo_web = 1" << "chbUtilizaProcessoWEB"
            << QStringList{"editURLCriptografia:h", "edtLinkProcessoWEB:h:W/M", "edtAutoTextoProcessoWEB:h:W/M",
                           "btnAutoTextoProcessoWEB:h"}
            << QStringList{};
        // The resend check box is itself one of the governed controls: it is disabled, yet its
        // column keeps the 1. The resend hours go off too although resend is still ticked, because
        // they depend on both switches.
        QTest::newRow("monitoramento: reenvio desligado junto")
            << "monitorar_processa_compra = 1, reenviar_monitorar = 1" << "dbcMonitorarProcessoCompra"
            << QStringList{"DBEAutoTextoMonitorar:h", "btnAutoTextoMonitorar:h", "DBTAutoTextoMonitorar:h", "dbeQtdHrSolicitaUrgente:h", "dbeQtdHrSolicitaNormal:h",
                           "dbeQtdHrProcessoCompra:h", "dbeQtdHrRequisicaoMaterial:h", "dbcReenviarMonitorarProcessoCompra:h",
                           "dbeMonitorarEmailDest:h", "dbeMonitorarEmailDestCC:h", "dbeQtdHrReenvio:h"}
            << QStringList{"REENVIAR_MONITORAR=1"};
        // Monitoring is stored on as well, since with monitoring off the resend hours would stay
        // disabled whatever this switch says and the first check would fail.
        QTest::newRow("reenvio do monitoramento")
            << "monitorar_processa_compra = 1, reenviar_monitorar = 1" << "dbcReenviarMonitorarProcessoCompra"
            << QStringList{"dbeQtdHrReenvio:h"} << QStringList{};
        // The lookup type is set to N because the cost object controls are then shown and follow
        // this switch. With P they are hidden and the switch leaves them alone, which
        // difalParametrizado() covers.
        QTest::newRow("título a pagar do DIFAL: nada limpo")
            << "gerar_titulo_pagar_difal = 1, busca_tipo_imposto_difal = 'N', codigo_fornecedor_difal = 5"
            << "Ckb_GerarTituloPagarDifal"
            << QStringList{"Edt_CodigoFornecedorDifal:h:W/B", "SpB_FornecedorDifal:h", "Edt_ContaContabilDifal:h:W/B",
                           "SpB_ContaContabilDifal:h", "RdG_BuscaTipoImpostoDifal:h", "Edt_CodigoObjetoCustoDifal:h:W/B",
                           "SpB_ObjetoCustoDifal:h", "Edt_PrefixoDocumentoDifal:h:W/B", "SpEdt_DiaVencimentoDifal:h",
                           "RdG_FatorGeradorVencimento:h", "CkB_VencimentoProximoMesDifal:h", "CkB_AntecipaVencimentoDifal:h"}
            << QStringList{"CODIGO_FORNECEDOR_DIFAL=5"};
    }
    void regrasDasChaves()
    {
        QFETCH(QString, colunas);
        QFETCH(QString, chave);
        QFETCH(QStringList, governados);
        QFETCH(QStringList, depois);
        // The rest of the record keeps the values of the test database, so each row of the table
        // has to set every switch its own controls depend on.
        Cenario c{QString("update quaro_mat.parametro_materiais set " + colunas + " where codigo_empresa = 1")};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        // Set as the last step of the function below. It stays false if the editor never opened or
        // if a check inside returned early, so the test cannot pass with its checks skipped.
        bool conferido = false;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // Inside the function this c hides the Cenario of the same name, so the screen and the
            // dialogs are reached through the references taken above.
            auto* c = achaControle<quaro::ui::DBCheckBox>(ed, chave);
            QVERIFY(c && c->isChecked());
            QString f = confereGovernados(ed, governados, true);
            QVERIFY2(f.isEmpty(), qPrintable("opened: " + f));
            // click() goes through the same signals as a user's click and does nothing on a
            // disabled box, so the next check also fails if the switch was locked when the editor
            // opened.
            c->click();
            QVERIFY(!c->isChecked());
            // A switch that disabled itself, for instance by locking the group it sits in, could
            // not be ticked again.
            QVERIFY2(c->isEnabledTo(&ed), "the switch stays usable");
            f = confereGovernados(ed, governados, false);
            QVERIFY2(f.isEmpty(), qPrintable("unticked: " + f));
            for (const QString& d : depois) {
                // Everything after the first equals sign is the value: "DIAS_EXECUCAO_RESERVA=4"
                // gives 4, while "DESC_AUTO_TEXTO_REPR=" gives an empty text, which stands for
                // null.
                const QString coluna = d.section('=', 0, 0), valor = d.section('=', 1);
                const QVariant v = tela.Q_Parametros->fieldByName(coluna).value();
                // Null is tested on the variant itself, since a 0 left in the column must not pass
                // as cleared. The other values are compared as text, so 0.25 has to read exactly
                // "0.25".
                if (valor.isEmpty()) QVERIFY2(v.isNull(), qPrintable(coluna + " = " + v.toString()));
                else QCOMPARE(tela.Q_Parametros->fieldByName(coluna).asString(), valor);
            }
            // Ticking again is checked for the controls alone; whether cleared values come back is
            // not part of this rule.
            c->click();
            QVERIFY(c->isChecked());
            f = confereGovernados(ed, governados, true);
            QVERIFY2(f.isEmpty(), qPrintable("ticked again: " + f));
            conferido = true;
        });
        QVERIFY(conferido);
        // None of these switches may ask or report anything in the whole round of opening,
        // unticking and ticking.
        QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('\n')));
    }

    // The extra effects the table above does not show.
    void efeitosEspeciais()
    {
        // The two switches are independent, so one record serves both halves of the test.
        Cenario c{"update quaro_mat.parametro_materiais set codigo_barras_saida_material = 1, bloquear_requisi_erro_leitura = 1, "
                  "notif_solicitacao_reprovada = 1, id_auto_texto_sol_reprovada = 1 "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // The group's title colour lives in its palette, which the table of governed controls
            // cannot express, so it is compared directly before and after the click.
            auto* grupo = achaControle<QGroupBox>(ed, "gbMateriaisLeituraCodBarrasObrigatorio");
            QCOMPARE(grupo->palette().color(QPalette::WindowText), cor(CorSistema::clWindowText));
            caixa(ed, "cbUtilizaSaidaMateriaisLeituraCodBarras")->click();
            QCOMPARE(grupo->palette().color(QPalette::WindowText), cor(CorSistema::clGray));
            // The bound box itself must lose its tick at once, in addition to the 0 in the column
            // that the table test looks at.
            QVERIFY(!caixa(ed, "cbBloquearRequisicaoCodBarras")->isChecked());

            auto* auto_texto = achaControle<quaro::ui::DBEdit>(ed, "edtSCompraR");
            QCOMPARE(auto_texto->text(), QStringLiteral("1"));
            caixa(ed, "cxSCompraReprovada")->click();
            // The edit and the description label have to be emptied on the screen as soon as the
            // switch goes off, while the editor is still open.
            QVERIFY(auto_texto->text().isEmpty());
            QVERIFY(achaControle<QLabel>(ed, "txtSCompraR")->text().isEmpty());
            // The code goes with the post.
            tela.DS_Parametros->updateRecord();
            // An empty edit does not prove that the column is null, so the field is read as well,
            // after updateRecord() on the data source.
            QVERIFY(campo(tela, "ID_AUTO_TEXTO_SOL_REPROVADA").isNull());
        });
    }

    // A "rejected" notification stored off with an auto text: every opening of the editor, the first
    // and the later ones, shows the stored code in its disabled field and changes nothing.
    void reprovadaDesligadaMostraOGravado()
    {
        // The combination is deliberate data: the switch is off but a code is stored, which
        // unticking in the editor would never leave behind because it clears the code.
        Cenario c{"update quaro_mat.parametro_materiais set notif_solicitacao_reprovada = 0, id_auto_texto_sol_reprovada = 8 "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        // The second pass uses the same screen, so the editor meets the record again with whatever
        // state the first pass left in its controls.
        for (int vez = 1; vez <= 2; ++vez) {
            abreRegistro(tela, 1, [&](Editor& ed) {
                auto* edit = achaControle<quaro::ui::DBEdit>(ed, "edtSCompraR");
                QVERIFY(!caixa(ed, "cxSCompraReprovada")->isChecked());
                QCOMPARE(edit->text(), QStringLiteral("8"));
                QVERIFY(!edit->isEnabledTo(&ed));
                QVERIFY(!achaControle(ed, "btnSCompraR")->isEnabledTo(&ed));
                QCOMPARE(campo(tela, "ID_AUTO_TEXTO_SOL_REPROVADA").toInt(), 8);
                // The text could look right after being cleared and filled again; modified() being
                // false shows that the edit does not count as changed by the opening.
                QVERIFY(!edit->modified());
            });
        }
        // Read from the table after both passes, which would reveal a change that had been posted
        // and not just held in the dataset.
        QCOMPARE(c.a.valor("select id_auto_texto_sol_reprovada from quaro_mat.parametro_materiais where codigo_empresa = 1").toInt(), 8);
        QVERIFY2(c.dlg->asked.isEmpty(), qPrintable(c.dlg->texts().join('|')));
    }

    // The discount rule writes only while the row is edited; while it is browsed it changes nothing.
    void descontoDesmarcadoNavegando()
    {
        Cenario c{"update quaro_mat.parametro_materiais set desconto_automatico_custo = 1, percentual_desconto_custo = 3.65 "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // Cancelling leaves the edit state while the editor stays open, which gives the rare
            // situation tested here: controls in view over a row that is just being browsed.
            tela.Q_Parametros->cancel();
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Browse);
            auto* desconto = caixa(ed, "DBCheckBox3");
            // The box is changed by code, without a simulated click. The rule must then leave the
            // percentage control enabled, the 3.65 in place and the dataset in Browse; if it wrote
            // the usual 0, both the value and the state would give it away.
            desconto->setChecked(false);
            auto* percentual = achaControle(ed, "DBEdit5");
            QVERIFY(percentual->isEnabled());
            QCOMPARE(campo(tela, "PERCENTUAL_DESCONTO_CUSTO").toDouble(), 3.65);
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Browse);
        });
    }

    void cancelarRequisicoesPendentes_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }
    void cancelarRequisicoesPendentes()
    {
        QFETCH(bool, confirma);
        // Seven days are stored although the switch is off, so that the end of the test can tell a
        // cleared value from one that was never set.
        Cenario c{"update quaro_mat.parametro_materiais set cancelar_requisicao_automatic = 0, dias_requisicao = 7 "
                  "where codigo_empresa = 1"};
        // The answer has to be queued before the editor opens, because the question comes up
        // during the click and is answered from this script.
        c.dlg->answers.push_back(confirma ? Answer::Yes : Answer::No);
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            auto* dias = achaControle<quaro::ui::DBNumEdit>(ed, "DBEdit20");
            auto* cancela = caixa(ed, "DBCheckBox10");
            // With the switch stored off, the opening has already locked the days.
            QVERIFY(!dias->isEnabled());
            // The page is brought forward because a confirmed click must move the focus to the
            // days, and a control on a hidden page could not receive it.
            mostraPaginaDe(cancela);
            cancela->click();
            QCOMPARE(dlg->texts(), QStringList{"As requisições não atendidas serão canceladas automaticamente a partir "
                                               "do próximo dia. Confirma a operação ?"});
            QCOMPARE(dlg->asked[0].kind, Asked::Confirm);
            // Refusing has to undo the click: the box goes back to unticked and the column stays
            // at 0, so screen and row agree with the answer.
            QCOMPARE(cancela->isChecked(), confirma);
            QCOMPARE(campo(tela, "CANCELAR_REQUISICAO_AUTOMATIC").toInt(), confirma ? 1 : 0);
            QCOMPARE(dias->isEnabled(), confirma);
            QCOMPARE(dias->color(), cor(confirma ? CorSistema::clWindow : CorSistema::clMenu));
            if (confirma) {
                // The wait allows for a focus change that is made after the click has returned.
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dias));
                // Confirming keeps the stored days; they are not replaced by a default.
                QCOMPARE(campo(tela, "DIAS_REQUISICAO").toInt(), 7);
                // Unticking asks nothing.
                cancela->click();
                // The count is still 1, the question asked when ticking.
                QCOMPARE(dlg->asked.size(), 1);
                QVERIFY(!dias->isEnabled());
            }
            // Both answers end here with 0 days. After Yes it is the unticking just above that
            // clears them; after No the refusal itself turns the stored 7 into 0.
            QCOMPARE(campo(tela, "DIAS_REQUISICAO").toInt(), 0);
        });
    }

    // The opening applies the stored switches, whatever the record shown before left.
    void aberturaAplicaChavesGuardadas()
    {
        // Company 1 has the switches on and company 3 has them off, with the two-way choices set
        // to opposite letters. Company 3 keeps resend at 1 on purpose: with monitoring at 0 its
        // resend hours must be off all the same.
        Cenario c{"update quaro_mat.parametro_materiais set monitorar_processa_compra = 1, reenviar_monitorar = 1, "
                  "unica_solicitacao_compra_mat = 1, utiliza_processo_web = 1, utiliza_notify_follow_up = 1, "
                  "gerar_titulo_pagar_difal = 1, busca_tipo_imposto_difal = 'N', gera_reserva_preventiva = 1, "
                  "utiliza_normativa_brc = 1, brc_controle_qualidade = 1, tipo_tolerancia_prazo_pagto = 'P', "
                  "cancelar_requisicao_automatic = 1, dias_requisicao = 5, utiliza_workflow_produtos = 1, "
                  "desconto_automatico_custo = 1, codigo_barras_saida_material = 1 where codigo_empresa = 1",
                  "update quaro_mat.parametro_materiais set monitorar_processa_compra = 0, reenviar_monitorar = 1, "
                  "unica_solicitacao_compra_mat = 0, utiliza_processo_web = 0, utiliza_notify_follow_up = 0, "
                  "gerar_titulo_pagar_difal = 0, busca_tipo_imposto_difal = 'P', gera_reserva_preventiva = 0, "
                  "utiliza_normativa_brc = 0, brc_controle_qualidade = 0, tipo_tolerancia_prazo_pagto = 'D', "
                  "cancelar_requisicao_automatic = 0, utiliza_workflow_produtos = 0, desconto_automatico_custo = 0, "
                  "codigo_barras_saida_material = 0 where codigo_empresa = 3"};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        // At least one control for each switch prepared above, with effects and colours as in the
        // table of rules, so that one list serves both companies.
        const QStringList ligados{"dbeQtdHrReenvio:h", "DBEAutoTextoMonitorar:h", "rdgUnicaSolicitacao:h",
                                  "edtLinkProcessoWEB:h:W/M", "edtAutoTextoFollowUP:h:W/M", "Edt_CodigoFornecedorDifal:h:W/B",
                                  "Edt_CodigoObjetoCustoDifal:v", "edtAlmoxarifadoReserva:e:W/B", "edtAlmoxarifadoRecepcao:h",
                                  "edtSetorResponsavelBRC:h", "edtPercentualPrazo:v", "DBEdit20:h:W/M",
                                  "edtMotivoInativarInclusao:e", "DBEdit5:h:W/M", "cbBloquearRequisicaoCodBarras:h"};
        // Going from 1 to 3 shows that off replaces on, and going back to 1 shows that on replaces
        // off. A single opening for each company could not reveal controls left over from the
        // earlier record.
        for (int empresa : {1, 3, 1}) {
            abreRegistro(tela, empresa, [&](Editor& ed) {
                const QString f = confereGovernados(ed, ligados, empresa == 1);
                QVERIFY2(f.isEmpty(), qPrintable(QStringLiteral("company %1: ").arg(empresa) + f));
                // The days edit is the counterpart of edtPercentualPrazo: P shows the percentage
                // and hides the days, D does the opposite, so it is checked with the sense
                // reversed.
                QCOMPARE(achaControle(ed, "edtDiasPrazo")->isHidden(), empresa == 1);
            });
        }
        QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('\n')));
    }

    // Switches without the showing guard follow another row loaded while the editor is hidden;
    // the guarded ones keep what they had.
    void outraLinhaMudaAChave()
    {
        // Company 3 keeps monitoring on and differs in resend, so a change in the resend hours can
        // come from the resend switch alone.
        Cenario c{"update quaro_mat.parametro_materiais set monitorar_processa_compra = 1, reenviar_monitorar = 1, "
                  "unica_solicitacao_compra_mat = 1, tipo_tolerancia_prazo_pagto = 'P', busca_tipo_imposto_difal = 'N', "
                  "gera_reserva_preventiva = 1, codigo_barras_saida_material = 1 where codigo_empresa = 1", "update quaro_mat.parametro_materiais set monitorar_processa_compra = 1, reenviar_monitorar = 0, "
                  "unica_solicitacao_compra_mat = 0, tipo_tolerancia_prazo_pagto = 'D', busca_tipo_imposto_difal = 'P', "
                  "gera_reserva_preventiva = 0, codigo_barras_saida_material = 0 where codigo_empresa = 3"};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        // Opening and closing without doing anything creates the editor and leaves its controls in
        // the state of company 1.
        abreRegistro(tela, 1, [&](Editor&) {});
        // The screen keeps its editor after closing, so the same controls can be examined while
        // hidden and go on following the dataset.
        Editor& ed = *tela.detalhe();
        QVERIFY(!ed.isVisible());
        QVERIFY(achaControle(ed, "dbeQtdHrReenvio")->isEnabled());
        // Moving the dataset is the whole trigger: no box is clicked and the editor is not
        // reopened.
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        QString f = confereGovernados(ed, {"dbeQtdHrReenvio:h", "rdgUnicaSolicitacao:h", "edtPercentualPrazo:v",
                                           "Edt_CodigoObjetoCustoDifal:v", "cbBloquearRequisicaoCodBarras:h"}, false);
        QVERIFY2(f.isEmpty(), qPrintable(f));
        QVERIFY(!achaControle(ed, "edtDiasPrazo")->isHidden());
        // Company 3 has the preventive reservation off, yet this edit stays editable: its switch
        // reacts just while the editor is showing, so the state of company 1 remains until the
        // next opening.
        QVERIFY(!DataAwareControl::of(achaControle(ed, "edtAlmoxarifadoReserva"))->readOnly());
        // Coming back proves that the switches follow the row in both directions.
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        f = confereGovernados(ed, {"dbeQtdHrReenvio:h", "rdgUnicaSolicitacao:h", "edtPercentualPrazo:v",
                                   "Edt_CodigoObjetoCustoDifal:v", "cbBloquearRequisicaoCodBarras:h"}, true);
        QVERIFY2(f.isEmpty(), qPrintable(f));
        QVERIFY(dlg->asked.isEmpty());
    }

    // Rows the list shows while the editor is open (it re-reads them after a save) are taken as
    // they are: no refusal of the options, nothing cleared, the row not put into edit state.
    void linhaMostradaComEditorAberto()
    {
        // A stored sector with quality control off is a state that unticking would clear, so the
        // value reveals whether the rule ran by mistake on a row that was merely displayed.
        Cenario c{"update quaro_mat.parametro_materiais set brc_controle_qualidade = 0, brc_bloqueio_recepcao_setor = 1 "
                  "where codigo_empresa = 3"};
        auto& tela = *c.tela;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // The editor opened company 1 for editing. That edit is dropped first, so that moving
            // to the other row has no pending change to post.
            tela.Q_Parametros->cancel();
            QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
            // If a rule had written to the new row, the dataset would no longer be in Browse.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Browse);
            QCOMPARE(campo(tela, "BRC_BLOQUEIO_RECEPCAO_SETOR").toInt(), 1);
            // Moving from company 1, with AB and TR on, to company 3, in single mode with OC on,
            // changes several option boxes one after another. Treated as clicks, these changes
            // could meet the single-mode refusal; here the controls just have to follow the row.
            QVERIFY(caixa(ed, "ckbGeraOcorrencia")->isChecked());
            QVERIFY(!achaControle(ed, "edtSetorResponsavelBRC")->isEnabled());
            QVERIFY(achaControle(ed, "edtOcorrencia")->isEnabled());
            QVERIFY(!achaControle(ed, "edtTipoBaixa")->isEnabled());
        });
        QVERIFY2(c.dlg->asked.isEmpty(), qPrintable(c.dlg->texts().join('\n')));
    }

    // Monitoring off: the resend hours stay off even with resend ticked.
    void reenvioSemMonitoramento()
    {
        // Both columns are stored this way, so the first checks concern what the opening does and
        // not the effect of a click.
        Cenario c{"update quaro_mat.parametro_materiais set monitorar_processa_compra = 0, reenviar_monitorar = 1 "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        abreRegistro(tela, 1, [&](Editor& ed) {
            QVERIFY(caixa(ed, "dbcReenviarMonitorarProcessoCompra")->isChecked());
            QVERIFY(!achaControle(ed, "dbeQtdHrReenvio")->isEnabled());
            auto* monitorar = caixa(ed, "dbcMonitorarProcessoCompra");
            monitorar->click();
            // Resend was ticked all along, so turning monitoring on is enough to release the
            // hours.
            QVERIFY(achaControle(ed, "dbeQtdHrReenvio")->isEnabled());
            monitorar->click();
            QVERIFY(!achaControle(ed, "dbeQtdHrReenvio")->isEnabled());
            // Turning monitoring off locks the resend box without unticking it, so the choice is
            // still there when monitoring returns.
            QVERIFY(caixa(ed, "dbcReenviarMonitorarProcessoCompra")->isChecked());
        });
    }

    // "Parametrizado" hides the cost object; the payable-title switch then leaves its state alone.
    void difalParametrizado()
    {
        // The letter N is the first item of the radio group, index 0, and P is the second, index
        // 1.
        Cenario c{"update quaro_mat.parametro_materiais set gerar_titulo_pagar_difal = 1, busca_tipo_imposto_difal = 'N' "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        abreRegistro(tela, 1, [&](Editor& ed) {
            auto* radio = achaControle<quaro::ui::DBRadioGroup>(ed, "RdG_BuscaTipoImpostoDifal");
            // The edit, its button and its description are hidden and shown as one set.
            const QStringList objeto{"Edt_CodigoObjetoCustoDifal", "SpB_ObjetoCustoDifal", "DBT_ObjetoCustoDifal"};
            for (const QString& n : objeto) QVERIFY(!achaControle(ed, n)->isHidden() && achaControle(ed, n)->isEnabled());
            radio->setItemIndex(1);
            // Choosing an item writes its letter to the row at once, before any post.
            QCOMPARE(campo(tela, "BUSCA_TIPO_IMPOSTO_DIFAL").toString(), QStringLiteral("P"));
            for (const QString& n : objeto) QVERIFY2(achaControle(ed, n)->isHidden(), qPrintable(n));
            auto* titulo = caixa(ed, "Ckb_GerarTituloPagarDifal");
            // The supplier edit shows that the switch did run, while the cost object, hidden at
            // that moment, keeps its enabled state.
            titulo->click();
            QVERIFY(!achaControle(ed, "Edt_CodigoFornecedorDifal")->isEnabled());
            for (const QString& n : objeto) QVERIFY2(achaControle(ed, n)->isEnabledTo(&ed), qPrintable(n));
            // Back to N with the title still off: the three controls must at least be shown again.
            radio->setItemIndex(0);
            for (const QString& n : objeto) QVERIFY(!achaControle(ed, n)->isHidden());
            // The second round ticks the title, hides the cost object and unticks once more, so
            // the rule is tried again after the controls have been hidden and shown, and not just
            // on the first change.
            titulo->click();
            radio->setItemIndex(1);
            titulo->click();   // off, with the cost object hidden: it stays enabled
            for (const QString& n : objeto) QVERIFY2(achaControle(ed, n)->isEnabledTo(&ed), qPrintable(n));
        });
    }

    void horaParaFracaoDia_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("dias");
        // Half past eight is 8.5 hours, and 8.5 / 24 gives about 0.3542 of a day.
        QTest::newRow("08:30") << "08:30" << 8.5 / 24;
        // The digits are converted as they stand: 25 / 24 plus 99 / 1440 makes about 1.1104, more
        // than a whole day.
        QTest::newRow("25:99 sem verificação de faixa") << "25:99" << 25.0 / 24 + 99.0 / 1440;
        // A blank in the tens position is accepted: 8 hours and 5 minutes are 485 minutes, and 485
        // / 1440 is about 0.3368.
        QTest::newRow("hora de um dígito") << " 8:05" << (8 * 60 + 5) / 1440.0;
        // With the minutes blank the whole result is 0; the 8 hours already typed are not counted.
        QTest::newRow("minutos em branco") << "08:  " << 0.0;
        QTest::newRow("vazia") << "  :  " << 0.0;
        QTest::newRow("letras") << "ab:cd" << 0.0;
    }
    void horaParaFracaoDia()
    {
        QFETCH(QString, texto);
        QFETCH(double, dias);
        // The conversion is called on the class, so no database or editor is needed. The tolerance
        // absorbs the rounding of the division, far below one minute, which is about 0.0007 of a
        // day.
        QVERIFY(qAbs(Editor::HoraParaFracaoDia(texto) - dias) < 1e-12);
    }

    // Leaving the reservation time: what was typed, as a fraction of a day; the empty mask clears it.
    // Half a time is no time: it is refused with a message, the stored time stays and the focus
    // goes back to the edit.
    void horarioDaReserva_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QVariant>("gravado");
        QTest::addColumn<QString>("mensagem");
        // The same impossible time that the follow-up edit refuses is accepted here and stored as
        // about 1.1104.
        QTest::newRow("25:99") << "2599" << QVariant(25.0 / 24 + 99.0 / 1440) << "";
        QTest::newRow("08:30") << "0830" << QVariant(8.5 / 24) << "";
        // The expected 0.25 is the value prepared in the record, which shows that a refused time
        // does not replace the stored one.
        QTest::newRow("incompleta recusada") << "08" << QVariant(0.25) << "'08:' não é uma hora válida!";
        QTest::newRow("minuto pela metade recusado") << "083" << QVariant(0.25) << "'08:3' não é uma hora válida!";
        // A null variant is expected, not 0, because 0 would be midnight.
        QTest::newRow("máscara vazia") << "" << QVariant() << "";
    }
    void horarioDaReserva()
    {
        QFETCH(QString, digitado);
        QFETCH(QVariant, gravado);
        QFETCH(QString, mensagem);
        // The reservation has to be on, since otherwise the time edit is read-only and typing into
        // it would change nothing.
        Cenario c{"update quaro_mat.parametro_materiais set gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25 "
                  "where codigo_empresa = 1"};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            auto* hora = achaControle<quaro::ui::DBTimeEdit>(ed, "edtHoraExecucaoJobReserva");
            // 0.25 of a day times 24 is 6 hours, so the stored fraction must be displayed as
            // 06:00.
            QCOMPARE(hora->text(), QStringLiteral("06:00"));
            digita(hora, digitado);
            // Moving the focus is what makes the time edit check and store its text, so no value
            // can be expected in the row before this line.
            achaControle(ed, "edtDiasExecucaoReserva")->setFocus();
            // An accepted time lets the focus go, while a refused one pulls it back. Each case
            // waits for its own outcome, because the return of the focus may need pending events.
            if (mensagem.isEmpty()) QTRY_VERIFY(!hora->hasFocus());
            else QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hora));
            const QVariant v = campo(tela, "HR_EXECUCAO_RESERVA");
            // The tolerance is wider than in the pure conversion, since the number has passed
            // through the field of the dataset.
            if (gravado.isNull()) QVERIFY2(v.isNull(), qPrintable(v.toString()));
            else QVERIFY2(qAbs(v.toDouble() - gravado.toDouble()) < 1e-9, qPrintable(v.toString()));
        });
        // Checked after the editor has been left, so a message raised while closing would count
        // too: a refused time must give exactly one message, not a second one on the way out.
        if (mensagem.isEmpty()) {
            QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('|')));
        } else {
            QCOMPARE(dlg->texts(), QStringList{mensagem});
            QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
        }
    }

    // Leaving the follow-up time: an impossible or incomplete time is refused and keeps the focus.
    void horarioDoFollowUp_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem");   // empty: accepted
        QTest::newRow("08:30") << "0830" << "";
        QTest::newRow("23:59") << "2359" << "";
        // The empty time is an error here, while the reservation edit takes it as null. The text
        // has no quoted time in front, unlike the incomplete case below.
        QTest::newRow("vazia") << "" << "não é uma hora válida!";
        QTest::newRow("incompleta") << "08" << "'08:' não é uma hora válida!";
        // This edit does check the range, so 25 hours and 99 minutes are refused.
        QTest::newRow("25:99") << "2599" << "não é uma hora válida!";
    }
    void horarioDoFollowUp()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        const bool valida = mensagem.isEmpty();
        // The delivery notice has to be on, because edtHoraPrazo is disabled without it and could
        // not receive the keys.
        Cenario c{"update quaro_mat.parametro_materiais set envia_notif_prazo_entrega = 1 where codigo_empresa = 1"};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            auto* hora = achaControle<quaro::ui::DBTimeEdit>(ed, "edtHoraPrazo");
            auto* outro = achaControle(ed, "DBEditntfc");
            digita(hora, digitado);
            outro->setFocus();
            // Gives events posted by the focus change a chance to run before the dialogs are
            // counted; without it the check for no messages could be made too early.
            QApplication::processEvents();
            if (valida) {
                QVERIFY(dlg->asked.isEmpty());
                QTRY_COMPARE(QApplication::focusWidget(), outro);
            } else {
                QCOMPARE(dlg->texts(), QStringList{mensagem});
                QCOMPARE(dlg->asked[0].kind, Asked::Message);
                QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);   // as every refused value
                // The focus must come back although it was explicitly given to the other edit, so
                // the user cannot move on with a refused time.
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hora));
            }
        });
    }

    // --- financial-return options ------------------------------------------------------------

    void aberturaMontaListaPermitida()
    {
        // No preparation: the expected codes depend on the rows that the test database already
        // holds for companies 1 and 3.
        Cenario c;
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // Company 1: free mode, AB and TR on, defaults AB and TR.
            QStringList lista = listaDevolucao();
            lista.sort();
            // SD is in the list although it has no check box of its own among the options; the
            // other two codes come from the options that are on.
            QCOMPARE(lista, (QStringList{"AB", "SD", "TR"}));
            auto* padrao = achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefault");
            auto* padraoMP = achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefaultMP");
            QCOMPARE(padrao->value().toString(), QStringLiteral("AB"));
            QCOMPARE(padraoMP->value().toString(), QStringLiteral("TR"));
            // The combo offers as many rows as the list under key 10 has codes, here AB, SD and
            // TR.
            QCOMPARE(padrao->count(), 3);
            QVERIFY(!padrao->readOnly() && !padraoMP->readOnly());
            QCOMPARE(padrao->color(), cor(CorSistema::clWindow));
            // AB and TR release their own fields, and the fields of AD and OC stay locked because
            // those options are off. The two reports are joined, so the check passes when both are
            // empty.
            const QString f = confereGovernados(ed, {"edtTipoBaixa:h:W/B", "edtEmpresaLocal:h:W/M", "btnMoeda:h"}, true)
                              + confereGovernados(ed, {"edtEmpresaLocalAdto:h:W/B", "edtOcorrencia:h:W/B"}, false);
            QVERIFY2(f.isEmpty(), qPrintable(f));
        });
        // The same screen now opens a record in the other mode, so the list has to be rebuilt and
        // not added to: AB and TR must be gone.
        abreRegistro(tela, 3, [&](Editor& ed) {
            // Company 3: single mode, OC.
            QStringList lista = listaDevolucao();
            lista.sort();
            QCOMPARE(lista, (QStringList{"OC", "SD"}));
            auto* padrao = achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefault");
            QCOMPARE(padrao->value().toString(), QStringLiteral("OC"));
            // In single mode the default follows the one option that is ticked, so the combo shows
            // it but cannot be changed.
            QVERIFY(padrao->readOnly());
            QCOMPARE(padrao->color(), cor(CorSistema::clBtnFace));
            QVERIFY(achaControle(ed, "edtOcorrencia")->isEnabled());
            QVERIFY(!achaControle(ed, "edtTipoBaixa")->isEnabled());
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // Single mode: unticking the only option leaves SD alone in the list and the defaults as text.
    void modoUnicoSemOpcao()
    {
        Cenario c;
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 3, [&](Editor& ed) {
            // OC is the one option on for company 3, so this click leaves none.
            caixa(ed, "ckbGeraOcorrencia")->click();
            QCOMPARE(listaDevolucao(), QStringList{"SD"});
            // Both defaults still hold OC although the list no longer contains it: emptying the
            // list does not touch these columns.
            QCOMPARE(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").toString(), QStringLiteral("OC"));
            QCOMPARE(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").toString(), QStringLiteral("OC"));
            QVERIFY(!achaControle(ed, "edtOcorrencia")->isEnabled());
            QCOMPARE(DataAwareControl::of(achaControle(ed, "edtOcorrencia"))->color(), cor(CorSistema::clBtnFace));
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    void modoUnicoRecusas_data()
    {
        // marcada holds a column name that goes into the SQL, while clicada holds the object name
        // of a check box; coluna is the column behind clicada.
        QTest::addColumn<QString>("marcada");       // option already on
        QTest::addColumn<QString>("clicada");       // option the user ticks
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("mensagem");
        // The expected text belongs to the option being ticked, so each row carries its own full
        // message.
        QTest::newRow("TR com OC marcada") << "gerar_ocorrencia" << "chkGerarTituloReceber" << "GERAR_TITULO_RECEBER"
            << "Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!";
        QTest::newRow("AB com TR marcada") << "gerar_titulo_receber" << "ckUtilizaAbatimentotTitulo" << "ABATIMENTO_TITULO_DEVOLUCAO"
            << "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!";
        QTest::newRow("AD com OC marcada") << "gerar_ocorrencia" << "ckbGerarAdiantamentoDevolucao" << "GERA_ADIANTAMENTO_DEVOLUCAO"
            << "Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e "
               "Gerar Ocorrência precisam estar desmarcados! Verifique!";
        QTest::newRow("OC com AD marcada") << "gera_adiantamento_devolucao" << "ckbGeraOcorrencia" << "GERAR_OCORRENCIA"
            << "Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e "
               "Gerar Adiantamento precisam estar desmarcados! Verifique!";
    }
    void modoUnicoRecusas()
    {
        QFETCH(QString, marcada);
        QFETCH(QString, clicada);
        QFETCH(QString, coluna);
        QFETCH(QString, mensagem);
        QString opcoes;
        // Turns on the one option that equals marcada and turns the others off, so leftovers from
        // the database cannot interfere. For gerar_ocorrencia the text ends in
        // "gera_adiantamento_devolucao = 0, gerar_ocorrencia = 1". Each piece starts with a comma
        // because it follows the first assignment of the update.
        for (const QString op : {"abatimento_titulo_devolucao", "gerar_titulo_receber", "gera_adiantamento_devolucao", "gerar_ocorrencia"})
            opcoes += QStringLiteral(", %1 = %2").arg(op).arg(op == marcada ? 1 : 0);
        Cenario cenario{"update quaro_mat.parametro_materiais set permite_alterar_dev_financeira = 0" + opcoes
                        + " where codigo_empresa = 1"};
        auto& tela = *cenario.tela;
        auto& dlg = cenario.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // Taken after the opening has built the list and before the click, so that the
            // comparison at the end shows the refusal did not rebuild it differently.
            const QStringList antes = listaDevolucao();
            auto* c = achaControle<quaro::ui::DBCheckBox>(ed, clicada);
            c->click();
            QCOMPARE(dlg->texts(), QStringList{mensagem});
            QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
            // The refusal has to take the tick back and leave the column at 0; otherwise two
            // options would be on in single mode.
            QVERIFY(!c->isChecked());
            QCOMPARE(tela.Q_Parametros->fieldByName(coluna).asInteger(), 0);
            QCOMPARE(listaDevolucao(), antes);
        });
    }

    // Single mode, one option ticked alone: it becomes both defaults and both combos show it.
    void modoUnicoAdiantamentoSozinho()
    {
        // Company 3 is in single mode with just OC on, so clearing that column gives a record with
        // no option on.
        Cenario c{"update quaro_mat.parametro_materiais set gerar_ocorrencia = 0 where codigo_empresa = 3"};
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 3, [&](Editor& ed) {
            caixa(ed, "ckbGerarAdiantamentoDevolucao")->click();
            // With no other option on, single mode has nothing to refuse.
            QVERIFY(dlg->asked.isEmpty());
            QStringList lista = listaDevolucao();
            lista.sort();
            QCOMPARE(lista, (QStringList{"AD", "SD"}));
            QCOMPARE(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").toString(), QStringLiteral("AD"));
            QCOMPARE(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").toString(), QStringLiteral("AD"));
            // The columns and the combos are checked apart: the combos can show AD only if the
            // list they look codes up in was already rebuilt with it.
            QCOMPARE(achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefault")->value().toString(), QStringLiteral("AD"));
            QCOMPARE(achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefaultMP")->value().toString(), QStringLiteral("AD"));
            QVERIFY(achaControle(ed, "edtEmpresaLocalAdto")->isEnabled());
        });
    }

    // Free mode: unticking the option a default names empties that default only.
    void modoLivreDesmarcaOpcaoDoPadrao()
    {
        Cenario c;
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        abreRegistro(tela, 1, [&](Editor& ed) {
            // Company 1 has AB as its general default and TR as the raw-material one, so this
            // click concerns the first and must spare the second.
            caixa(ed, "ckUtilizaAbatimentotTitulo")->click();
            QVERIFY(dlg->asked.isEmpty());
            QVERIFY(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").isNull());
            QCOMPARE(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").toString(), QStringLiteral("TR"));
            QStringList lista = listaDevolucao();
            lista.sort();
            QCOMPARE(lista, (QStringList{"SD", "TR"}));
            QVERIFY(!achaControle(ed, "edtTipoBaixa")->isEnabled());
            // Free mode lets a second option on.
            caixa(ed, "ckbGeraOcorrencia")->click();
            QVERIFY(dlg->asked.isEmpty());
            QVERIFY(caixa(ed, "ckbGeraOcorrencia")->isChecked());
            // In free mode ticking an option does not make it a default, in contrast with single
            // mode, where it would replace both.
            QCOMPARE(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").toString(), QStringLiteral("TR"));
        });
    }

    // The master switch: on sets AB, TR, AD and clears the defaults; off sets them to 0 and
    // proposes OC when it is ticked.
    void chaveMestra()
    {
        Cenario c;
        auto& tela = *c.tela;
        auto& dlg = c.dlg;
        // Company 3 starts in single mode with OC ticked, so the first click switches it to free
        // mode.
        abreRegistro(tela, 3, [&](Editor& ed) {
            auto* mestra = caixa(ed, "ckbPermiteAlterarDevFinanceira");
            mestra->click();
            QVERIFY(dlg->asked.isEmpty());
            // OC is in this list because it was already on and must stay on; the other three are
            // turned on by the switch.
            for (const char* c : {"ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER", "GERA_ADIANTAMENTO_DEVOLUCAO",
                                  "GERAR_OCORRENCIA"})
                QCOMPARE(tela.Q_Parametros->fieldByName(c).asInteger(), 1);
            for (const char* c : {"ckUtilizaAbatimentotTitulo", "chkGerarTituloReceber", "ckbGerarAdiantamentoDevolucao"})
                QVERIFY(caixa(ed, c)->isChecked());
            // In free mode the user has to choose the defaults, so the OC that single mode had set
            // must not remain.
            QVERIFY(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").isNull());
            QVERIFY(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").isNull());
            QString f = confereGovernados(ed, {"edtTipoBaixa:h:W/B", "edtEmpresaLocal:h:W/M", "edtObjetoCustoAdto:h:W/B",
                                               "edtOcorrencia:h"}, true);
            QVERIFY2(f.isEmpty(), qPrintable(f));
            auto* padrao = achaControle<quaro::ui::DBLookupComboBox>(ed, "cmbDevolucaoFinanceiraDefault");
            QVERIFY(!padrao->readOnly());
            QStringList lista = listaDevolucao();
            lista.sort();
            // With the four options on, the list holds their codes plus SD.
            QCOMPARE(lista, (QStringList{"AB", "AD", "OC", "SD", "TR"}));

            mestra->click();
            QVERIFY(dlg->asked.isEmpty());
            // OC is left out here on purpose: the switch does not turn it off, and that is what
            // lets it become the default in the next checks.
            for (const char* c : {"ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER", "GERA_ADIANTAMENTO_DEVOLUCAO"})
                QCOMPARE(tela.Q_Parametros->fieldByName(c).asInteger(), 0);
            QCOMPARE(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").toString(), QStringLiteral("OC"));
            QCOMPARE(campo(tela, "DEVOLUCAO_MT_PRIMA_DEFAULT").toString(), QStringLiteral("OC"));
            f = confereGovernados(ed, {"edtTipoBaixa:h:W/B", "edtEmpresaLocal:h:W/M", "edtObjetoCustoAdto:h:W/B"}, false);
            QVERIFY2(f.isEmpty(), qPrintable(f));
            // Back in single mode the combo is locked again, with the same colour and value as
            // when this record was opened.
            QVERIFY(padrao->readOnly());
            QCOMPARE(padrao->color(), cor(CorSistema::clBtnFace));
            QCOMPARE(padrao->value().toString(), QStringLiteral("OC"));

            // Without OC, unticking the master switch leaves no default.
            mestra->click();
            // The master switch has just been turned on again, and OC is unticked while free mode
            // is active. Turning the master off then clears the other three options, so none is
            // left to propose as a default and the list is down to SD.
            caixa(ed, "ckbGeraOcorrencia")->click();
            mestra->click();
            QVERIFY(campo(tela, "DEVOLUCAO_FINANCEIRA_DEFAULT").isNull());
            QCOMPARE(listaDevolucao(), QStringList{"SD"});
        });
    }
};

// Generates main() with a QApplication, which the widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestParametersDependentes)
#include "test_parameters_dependentes.moc"
