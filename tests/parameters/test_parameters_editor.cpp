// The parameters editor on real widgets: its opening on an existing and on a new record, the
// company choice, the price-table label, the notification checks and the refused save; every
// declared control with its binding; and every page rendered in the three languages.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "editor_modal.h"
#include "paginas_declaradas.h"
#include "parametros_ambiente.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/CoresSistema.h"
#include "platform/ui/PageBinder.h"
#include "platform/ui/Guard.h"
#include "lookup/C_CampoCodificado.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QCompleter>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>
#include <QToolButton>
#include <QDir>
#include <QXmlStreamReader>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;
using quaro::ui::DataAwareControl;

namespace {

// Builds the directory from a path fixed at build time. mkpath creates missing parents and also
// succeeds when the directory already exists, so the rendering test can ask for it once per
// picture.
QString pastaArtefatos()
{
    const QString pasta = QStringLiteral(QUARO_ARTIFACTS_DIR);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot named like a test plus "_data" first,
// to fill the rows that QFETCH reads. The tests share no members: each one declares an Ambiente,
// then ScopedDialogs, then the list screen, so the screen is destroyed before the two it depends
// on. Checks on the editor run in a lambda given to altera or comEditor. A failing QVERIFY or
// QCOMPARE there returns from the lambda only, so code after the call still runs.
class TestParametersEditor : public QObject {
    Q_OBJECT
private slots:
    // An existing record opens with its company locked and its detail queries filtered by the
    // record's own keys. Expected values are read from the database by separate SQL, so the test
    // does not depend on particular names or row counts.
    void abreRegistroExistente()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QVERIFY(!ed.DBLookupComboBox1->isEnabled());
            QCOMPARE(ed.DBLookupComboBox1->value().toInt(), 1);
            // Only the end of the text is compared, because the combo puts the company code in
            // front of the name, as in "(03) ".
            QVERIFY(ed.DBLookupComboBox1->currentText().endsWith(
                a.valor("select razao_social from quaro_fis.empresa where codigo_empresa = 1").toString()));
            QWidget* porta = controle(ed, "DBComboBox1");
            // The company cannot be changed here, so the first field to receive the focus is
            // DBComboBox1, not the company combo as on a new record. Focus arrives through events,
            // hence the polling form of the comparison.
            QTRY_COMPARE(QApplication::focusWidget(), porta);
            QCOMPARE(ed.PageControl1->currentIndex(), 0);
            QCOMPARE(ed.Q_Compras_Usuarios->params().paramByName("codigo_empresa").value().toInt(), 1);
            // Comparing the count with a direct query shows that the query was opened again after
            // its parameter was set, not merely given the right parameter.
            QCOMPARE(ed.Q_Compras_Usuarios->recordCount(),
                     a.valor("select count(*) from quaro_mat.parametro_materiais_usuario_cp where codigo_empresa = 1").toInt());
            // The participants hang on the record's own id, unlike the purchase users above, which
            // are filtered by company code.
            QCOMPARE(ed.Q_Participantes->params().paramByName("ID_PARAMETRO_MATERIAIS").value(),
                     tela.Q_Parametros->fieldByName("ID_PARAMETRO_MATERIAIS").value());
            QVERIFY(ed.Q_CONFIG_QUARO->active() && ed.qryTipoLigacao->active() && ed.qryGrupoTensao->active());
            QVERIFY(ed.Q_TipoCodBarras->active() && ed.Q_MaterialSaidaCodBarras->active() && ed.Q_MateriaisBRC->active());
            // A null in the configuration row must reach the editor as 0, which the coalesce
            // reproduces on the expected side.
            QCOMPARE(ed.plano_contas_unificado,
                     a.valor("select coalesce(plano_contas_unificado, 0) from quaro.config_quaro").toInt());
            QVERIFY(ed.ValidaObjetoCustoDaContaContabil);
            // Opening changed nothing the user would be asked to save.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Edit);
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // Opening computes what it shows (the tolerance from its stored value, the BRC block columns of a
    // record without quality control, the rejected notifications' texts): none of it is a change of
    // the user's. Closing a record nobody touched asks nothing and writes nothing; a change the
    // user made, also to a value the opening computed, is still asked about.
    void fecharSemAlterarNaoPergunta_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("editado");    // typed into before closing; empty: nothing typed
        QTest::addColumn<QString>("digitado");
        QTest::newRow("empresa 1 sem alteração") << 1 << "" << "" << "";
        QTest::newRow("empresa 3 sem alteração") << 3 << "" << "" << "";
        // The stored values contradict their switches: block columns are set while quality control
        // is off, and text ids are kept while their notices are off. What the opening shows for
        // such a record can differ from what is stored, which is the case most likely to be
        // mistaken for an edit.
        QTest::newRow("empresa 1 com colunas BRC a limpar e reprovadas desligadas com auto texto")
            << 1
            << "update quaro_mat.parametro_materiais set brc_controle_qualidade = 0, brc_bloqueio_recepcao_setor = 1, "
               "brc_bloqueio_recepcao_motivo = 1, notif_solicitacao_reprovada = 0, id_auto_texto_sol_reprovada = 8, "
               "notif_compra_reprovada = 0, id_autotexto_comprareprovada = 11 where codigo_empresa = 1"
            << "" << "";
        QTest::newRow("empresa 1, complemento digitado") << 1 << "" << "DBEdit1" << "X";
        // The two tolerance rows use different companies because the field named must be visible
        // and enabled in that company's record; the test checks this before it types.
        QTest::newRow("empresa 1, tolerância digitada") << 1 << "" << "edtPercentualPrazo" << "7,5";
        QTest::newRow("empresa 3, dias de tolerância digitados") << 3 << "" << "edtDiasPrazo" << "12";
    }
    void fecharSemAlterarNaoPergunta()
    {
        QFETCH(int, empresa);
        QFETCH(QString, preparo);
        QFETCH(QString, editado);
        QFETCH(QString, digitado);
        Ambiente a;
        if (!preparo.isEmpty()) a.executa(preparo);
        // The whole row as one JSON text lets the final comparison catch a write to any column
        // without listing them. It is read after the preparation, so the prepared values count as
        // the original ones.
        const QString antes = a.valor(QStringLiteral("select row_to_json(p)::text from quaro_mat.parametro_materiais p "
                                                     "where codigo_empresa = %1").arg(empresa)).toString();
        ScopedDialogs dlg;
        dlg->answers = {Answer::No};
        TF_Parametros_Materiais tela;
        mostra(tela);
        // The second pass opens the same record through the same list screen, so leftovers of the
        // first closing, such as a pending change or a dataset still in edit, would show up here.
        for (int vez = 1; vez <= 2; ++vez) {   // the first opening of the editor and a later one
            // Questions and prepared answers are reset for each pass; otherwise the second pass
            // would also count the question asked in the first.
            dlg->asked.clear();
            dlg->answers = {Answer::No};
            // It starts false, so a check that fails early and leaves the lambda is also reported
            // as an editor that did not close.
            bool fechado = false;
            altera(tela, empresa, [&](TF_Parametros_Materiais_Detalhe& ed) {
                if (!editado.isEmpty()) {
                    auto* edit = controle<quaro::ui::DBEdit>(ed, qPrintable(editado));
                    mostraPagina(edit);
                    QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(editado));
                    edit->setFocus();
                    QTRY_VERIFY(edit->hasFocus());
                    // Selecting everything makes the typed text replace the old value instead of
                    // being inserted into it.
                    edit->selectAll();
                    QTest::keyClicks(edit, digitado);
                }
                QTest::mouseClick(ed.B_Sair, Qt::LeftButton);
                fechado = !ed.isVisible();
            });
            QVERIFY2(fechado, qPrintable(dlg->texts().join('|')));
            // A typed value must lead to exactly one question with this text, and an untouched
            // record to none. The pass number in the message tells a first opening from a later
            // one.
            if (editado.isEmpty()) QVERIFY2(dlg->asked.isEmpty(), qPrintable(QString::number(vez) + ": " + dlg->texts().join('|')));
            else QCOMPARE(dlg->texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
            // After the answer No the dataset must be back in browse with nothing pending, or the
            // discarded edit could still be written by a later save from the list.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Browse);
            QVERIFY(!tela.Q_Parametros->updatesPending());
        }
        QCOMPARE(a.valor(QStringLiteral("select row_to_json(p)::text from quaro_mat.parametro_materiais p "
                                        "where codigo_empresa = %1").arg(empresa)).toString(), antes);
    }

    // The controls say what their switches allow: a coded field's search button is usable exactly
    // when its code can be typed; a read-only text field looks read-only and Tab passes over it;
    // what the delivery notice needs is usable only with the notice on. For every record and a new
    // one, at every opening.
    void estadosCoerentesComAsChaves_data()
    {
        QTest::addColumn<int>("empresa");   // 0: a new record
        QTest::newRow("empresa 1") << 1;
        QTest::newRow("empresa 3") << 3;
        QTest::newRow("registro novo") << 0;
    }
    void estadosCoerentesComAsChaves()
    {
        QFETCH(int, empresa);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Collects the mismatches as text instead of asserting, so that one run names all the
        // inconsistent controls and not just the first.
        const auto confere = [&](TF_Parametros_Materiais_Detalhe& ed) {
            QStringList falhas;
            for (auto it = ed.CamposCodificados.cbegin(); it != ed.CamposCodificados.cend(); ++it) {
                quaro::ui::DBEdit* edit = it.value()->edit();
                QAbstractButton* botao = it.value()->botao();
                // isHidden is true only for a widget hidden explicitly, whereas isVisible would
                // also be false for a field whose page is not the current one. Fields on
                // background pages are therefore still checked.
                if (!edit || !botao || edit->isHidden()) continue;   // on every page, shown or not
                // isEnabledTo looks at the field and its parents up to the editor, so a field
                // inside a disabled group counts as locked. An enabled but read-only field is
                // locked as well: its button must then be disabled.
                const bool digitavel = edit->isEnabledTo(&ed) && !edit->isReadOnly();
                if (botao->isEnabledTo(&ed) != digitavel)
                    falhas << QStringLiteral("%1: code %2, button %3").arg(it.key()).arg(digitavel ? "typeable" : "locked")
                                  .arg(botao->isEnabledTo(&ed) ? "enabled" : "disabled");
            }
            for (DataAwareControl* c : quaro::ui::PageBinder::boundControls(&ed)) {
                auto* linha = qobject_cast<QLineEdit*>(c->widget());
                // Disabled edits are left out: the rules on colour and Tab concern fields that are
                // enabled but read-only, which a user could otherwise take for editable.
                if (!linha || !c->readOnly() || !linha->isEnabledTo(&ed)) continue;
                // The test is on the Tab bit alone, so a field that accepts focus by click, for
                // instance to copy its text, still passes.
                if (linha->focusPolicy() & Qt::TabFocus) falhas << linha->objectName() + ": read-only, yet a Tab stop";
                if (linha->palette().color(QPalette::Base) == quaro::ui::corSistema(quaro::ui::CorSistema::clWindow))
                    falhas << linha->objectName() + ": read-only, yet drawn as an editable field";
            }
            const bool aviso = controle<QCheckBox>(ed, "DBCheckBoxnotfc")->isChecked();
            for (const char* n : {"DBEditautoenviarnot", "SpeedButtonautotextoenvnot", "DBEditntfc", "edtHoraPrazo"})
                if (controle(ed, n)->isEnabledTo(&ed) != aviso) falhas << QString::fromLatin1(n) + ": does not follow the notice";
            return falhas;
        };
        // A second opening finds state that the first one left in the list screen, so a switch
        // applied only the first time would be caught.
        for (int vez = 1; vez <= 2; ++vez) {
            QStringList falhas;
            const auto drive = [&](TF_Parametros_Materiais_Detalhe& ed) { falhas = confere(ed); };
            // Company 0 stands for a new record, which is reached through the list's own button
            // because there is no row to open.
            if (empresa == 0) comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, drive);
            else altera(tela, empresa, drive);
            QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("opening %1:\n").arg(vez) + falhas.join('\n')));
        }
    }

    // On a new record the company is the first thing to choose: the combo is enabled, empty and
    // focused, and the dataset is in insert with the company still null, so nothing is chosen on
    // the user's behalf.
    void abreRegistroNovo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QVERIFY(ed.DBLookupComboBox1->isEnabled());
            QCOMPARE(ed.DBLookupComboBox1->currentIndex(), -1);
            QVERIFY(ed.DBLookupComboBox1->count() > 0);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed.DBLookupComboBox1));
            for (Query* q : {ed.Q_Compras_Usuarios, ed.Q_MateriaisBRC, ed.Q_MaterialSaidaCodBarras}) {
                // The detail queries are opened with company -1, which yields no rows. They must
                // be active all the same, so that what is bound to them has its fields before a
                // company is chosen.
                QCOMPARE(q->params().paramByName("codigo_empresa").value().toInt(), -1);
                QVERIFY2(q->active() && q->isEmpty(), qPrintable(q->objectName()));
            }
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Insert);
            QVERIFY(tela.Q_Parametros->fieldByName("CODIGO_EMPRESA").isNull());
        });
    }

    void escolhaDaEmpresa_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<bool>("recusada");
        // The rows rely on the test data: company 3 already has a parameters record and company 2
        // has none.
        QTest::newRow("empresa com parâmetros: recusada") << 3 << true;
        QTest::newRow("empresa sem parâmetros: aceita") << 2 << false;
    }
    // Choosing a company is checked at the moment of choice, not at the save. A refused choice has
    // to leave the record as it was before, and an accepted one has to move the company-dependent
    // queries to the new code.
    void escolhaDaEmpresa()
    {
        QFETCH(int, empresa);
        QFETCH(bool, recusada);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed.DBLookupComboBox1));
            // The user goes down the list with the keyboard to the company.
            const int alvo = ed.DBLookupComboBox1->indexOfValue(empresa);
            QVERIFY(alvo >= 0);
            // The combo is placed one entry above the target by code, then the Down key makes the
            // last step. The key press is a user's action to the combo, which setCurrentIndex is
            // not. If the target is the first entry, index -1 means no selection and Down leads to
            // 0.
            ed.DBLookupComboBox1->setCurrentIndex(alvo - 1);
            QTest::keyClick(ed.DBLookupComboBox1, Qt::Key_Down);
            Query& p = *tela.Q_Parametros;
            if (recusada) {
                QCOMPARE(dlg->texts(), QStringList{"Já existe cadastro de Parâmetros Materiais para esta empresa !"});
                QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
                // Refusal undoes the choice in the field and in the combo alike, and the focus
                // stays on the combo so that another company can be picked at once.
                QVERIFY(p.fieldByName("CODIGO_EMPRESA").isNull());
                QCOMPARE(ed.DBLookupComboBox1->currentIndex(), -1);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ed.DBLookupComboBox1));
            } else {
                QVERIFY(dlg->asked.isEmpty());
                QCOMPARE(p.fieldByName("CODIGO_EMPRESA").asInteger(), empresa);
                QCOMPARE(ed.Q_Empresa->fieldByName("CODIGO_EMPRESA").asInteger(), empresa);
                // The BRC query had been opened with -1 for the new record; accepting the company
                // has to replace that parameter.
                QCOMPARE(ed.Q_MateriaisBRC->params().paramByName("codigo_empresa").value().toInt(), empresa);
            }
        });
    }

    void cliqueNoFatorEstoqueSeguranca_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<int>("depois");
        // Null and values other than 1 count as off, so the first click turns them on: null, 0 and
        // 7 become 1, and only 1 becomes 0.
        QTest::newRow("nulo") << "null" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("outro valor") << "7" << 1;
    }
    // A click on the label switches a column that has no other control in this test. Three clicks
    // are traced: a stored 7 goes 1, 0, 1 and a stored 1 goes 0, 1, 0.
    void cliqueNoFatorEstoqueSeguranca()
    {
        QFETCH(QString, antes);
        QFETCH(int, depois);
        Ambiente a;
        // The value is joined into the SQL as text so that the same statement can also set null.
        a.executa("update quaro_mat.parametro_materiais set compra_atualiza_tabela_preco = " + antes + " where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QLabel* rotulo = controle<QLabel>(ed, "Label29");
            // The label's page has to be brought to the front first, since the test clicks the
            // label as the user would and requires it to be visible.
            mostraPagina(rotulo);
            QVERIFY(rotulo->isVisible());
            QCOMPARE(rotulo->text(), QStringLiteral("Fator Estoque Segurança"));
            QTest::mouseClick(rotulo, Qt::LeftButton);
            QCOMPARE(tela.Q_Parametros->fieldByName("COMPRA_ATUALIZA_TABELA_PRECO").asInteger(), depois);
            QTest::mouseClick(rotulo, Qt::LeftButton);
            QCOMPARE(tela.Q_Parametros->fieldByName("COMPRA_ATUALIZA_TABELA_PRECO").asInteger(), depois == 1 ? 0 : 1);
            // The third click ends on the value expected after the first, which differs from the
            // stored one in all the rows. Saving after two clicks would leave 0 and 1 as they were
            // and prove nothing about the write.
            QTest::mouseClick(rotulo, Qt::LeftButton);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        QCOMPARE(a.valor("select compra_atualiza_tabela_preco from quaro_mat.parametro_materiais where codigo_empresa = 1").toInt(), depois);
    }

    void notificacaoReprovadaSemAutoTexto_data()
    {
        QTest::addColumn<QString>("colunas");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("solicitação reprovada sem auto texto")
            << "notif_solicitacao_reprovada = 1, id_auto_texto_sol_reprovada = null" << true;
        // One incomplete notice is enough to refuse the save, even when the other one has its
        // text.
        QTest::newRow("ordem de compra reprovada sem auto texto, as outras completas")
            << "notif_compra_reprovada = 1, id_autotexto_comprareprovada = null, notif_solicitacao_reprovada = 1, "
               "id_auto_texto_sol_reprovada = 1" << true;
        QTest::newRow("reprovadas com auto texto")
            << "notif_compra_reprovada = 1, id_autotexto_comprareprovada = 1, notif_solicitacao_reprovada = 1, "
               "id_auto_texto_sol_reprovada = 1" << false;
        // A missing text matters only while its notice is on; with both off the record saves.
        QTest::newRow("reprovadas desmarcadas")
            << "notif_compra_reprovada = 0, id_autotexto_comprareprovada = null, notif_solicitacao_reprovada = 0, "
               "id_auto_texto_sol_reprovada = null" << false;
    }
    // The due days serve as a witness. They have nothing to do with the notices, so 73 in the
    // database shows that the record as a whole was saved, and its absence that the refused save
    // wrote nothing.
    void notificacaoReprovadaSemAutoTexto()
    {
        QFETCH(QString, colunas);
        QFETCH(bool, recusada);
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set " + colunas + " where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        bool aberto = false;
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* edit = controle<quaro::ui::DBEdit>(ed, "edtDiasVencimento");
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, "73");
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            // Whether the editor stayed open has to be noted inside the lambda, while the editor
            // still exists; the check comes after it.
            aberto = ed.isVisible();
        });
        QCOMPARE(aberto, recusada);
        if (recusada) {
            QCOMPARE(dlg->texts(), QStringList{"Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!"});
            QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Warning);
        } else {
            QVERIFY(dlg->asked.isEmpty());
        }
        // Both sides are booleans: 73 must be stored exactly when the save was accepted. For the
        // refused rows this needs a stored value other than 73 beforehand.
        QCOMPARE(a.valor("select dias_vencimento from quaro_mat.parametro_materiais where codigo_empresa = 1").toInt() == 73,
                 !recusada);
    }

    // "&Novo" saves through the editor's own checks too.
    void novoTambemVerificaAutoTexto()
    {
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set notif_compra_reprovada = 1, id_autotexto_comprareprovada = null "
                  "where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QTest::mouseClick(ed.B_Novo, Qt::LeftButton);
            // A refused check must stop the button before it moves on: the editor stays open on
            // the same record in edit, not on a new one in insert.
            QVERIFY(ed.isVisible());
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Edit);
        });
        QCOMPARE(dlg->texts(), QStringList{"Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!"});
    }

    // Ranges typed in the configuration row are written by the save, "&Novo" included (the range
    // edits are locked while the control is not active).
    void faixasGravadasPeloNovo()
    {
        Ambiente a;
        // Without this switch the range edits are locked and the keys typed below would not reach
        // the field.
        a.executa("update quaro.config_quaro set faixa_numerica_ativar = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* ini = controle<quaro::ui::DBEdit>(ed, "edtSupIni");
            mostraPagina(ini);
            ini->setFocus();
            ini->selectAll();
            QTest::keyClicks(ini, "123");
            QTest::mouseClick(ed.B_Novo, Qt::LeftButton);
            // Insert shows that the save was accepted and the parameters dataset moved on to a new
            // record. The configuration row is a different dataset, so it must keep 123 and have
            // written it, which the query after the lambda confirms.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Insert);
            QCOMPARE(ed.Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_SUPRIMENTO_INI").asInteger(), 123);
        });
        QCOMPARE(a.valor("select faixa_numerica_suprimento_ini from quaro.config_quaro").toInt(), 123);
    }

    // The opening must cope with an empty configuration table: the chart-of-accounts flag falls
    // back to 0, the remaining steps still run and the user sees no message.
    void semLinhaDeConfiguracao()
    {
        Ambiente a;
        a.executa("delete from quaro.config_quaro");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QCOMPARE(ed.plano_contas_unificado, 0);
            QVERIFY(ed.Q_MaterialSaidaCodBarras->active());   // the last opening step ran
            QVERIFY(ed.Q_CONFIG_QUARO->isEmpty());
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // When the server rejects the save, the editor must stay open in edit with the typed values
    // intact, so that the user can correct them, and no part of the record may be written.
    void gravacaoRecusadaPeloBanco()
    {
        Ambiente a;
        // The constraint makes the database itself refuse one particular text, which gets past the
        // editor's own checks. Its name is looked for in the error below, to tell this refusal
        // from any other failure.
        a.executa("alter table quaro_mat.parametro_materiais add constraint recusa_teste check (complemento_titulo <> 'RECUSA')");
        ScopedDialogs dlg;
        QStringList erros;
        // Installed before the screen exists, so the error raised by the click on save is
        // collected here and can be counted.
        quaro::ui::setExceptionHandler([&](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        // The handler refers to the local list of errors, so it has to be removed before that list
        // goes away. Being declared after the list and before the screen, this guard runs after
        // the screen is destroyed and before the list is, also when a check returns early.
        struct Restaura { ~Restaura() { quaro::ui::setExceptionHandler({}); } } restaura;
        TF_Parametros_Materiais tela;
        mostra(tela);
        bool conferido = false;
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* complemento = controle<quaro::ui::DBEdit>(ed, "DBEdit1");
            auto* tamanho = controle<quaro::ui::DBEdit>(ed, "edtTamanhoAnexo");
            complemento->setFocus();
            complemento->selectAll();
            QTest::keyClicks(complemento, "RECUSA");
            // The second value is on another page and is valid on its own. It shows that a refusal
            // caused by one field does not write the others.
            mostraPagina(tamanho);
            tamanho->setFocus();
            tamanho->selectAll();
            QTest::keyClicks(tamanho, "42");
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            Query& q = *tela.Q_Parametros;
            QVERIFY(ed.isVisible());
            QCOMPARE(q.state(), Query::State::Edit);
            // A transaction left open after the failure would hold its locks and make the next
            // save run inside an aborted transaction.
            QVERIFY(!q.connection()->inTransaction());
            QCOMPARE(complemento->text(), QStringLiteral("RECUSA"));
            QCOMPARE(tamanho->text(), QStringLiteral("42"));
            QCOMPARE(q.fieldByName("TAMANHO_MAXIMO_ANEXO").asInteger(), 42);
            // Set last, so it proves that the lambda ran through to its end and was not skipped.
            conferido = true;
        });
        QVERIFY(conferido);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].contains("recusa_teste"), qPrintable(erros[0]));
        // Yields 1 only if neither typed value was stored. The coalesce is needed because a null
        // title compared with a text gives null, not true.
        QCOMPARE(a.valor("select (coalesce(complemento_titulo, '') <> 'RECUSA' and tamanho_maximo_anexo <> 42)::int "
                         "from quaro_mat.parametro_materiais where codigo_empresa = 1").toInt(), 1);
    }

    // The eleven pages and their settings can be found: the page list beside the tabs shows any page,
    // and the search box finds a setting by part of its caption, shows the pages that lead to it and
    // focuses it.
    void paginasEConfiguracoesLocalizaveis()
    {
        Ambiente a;
        // The delivery notice has to be on: the execution time searched for below is enabled only
        // then, and a disabled field cannot take the focus.
        a.executa("update quaro_mat.parametro_materiais set envia_notif_prazo_entrega = 1 where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QMenu* menu = ed.btnPaginas->menu();
            QVERIFY(menu && ed.btnPaginas->isVisible());
            QCOMPARE(menu->actions().size(), ed.PageControl1->count());
            // Going from the last page to the first makes each menu entry cause a real change of
            // page. Upwards, the first step would choose page 0, which is already showing, and
            // prove nothing.
            for (int i = ed.PageControl1->count() - 1; i >= 0; --i) {
                QCOMPARE(menu->actions()[i]->text(), ed.PageControl1->tabText(i));
                QCOMPARE(ed.PageControl1->tabToolTip(i), ed.PageControl1->tabText(i));
                menu->actions()[i]->trigger();
                QCOMPARE(ed.PageControl1->currentIndex(), i);
            }
            const QStringList entradas = ed.ConfiguracoesLocalizaveis();
            // Types a fragment, requires the wanted entry among the offers, picks it with Return
            // and expects the focus on the given control.
            const auto escolhe = [&](const QString& digitado, const QString& entrada, QWidget* alvo) {
                QLineEdit* busca = ed.edtLocalizaConfiguracao;
                busca->setFocus();
                busca->clear();
                QTest::keyClicks(busca, digitado);
                QCompleter* c = busca->completer();
                QVERIFY(c && c->popup()->isVisible());
                QStringList oferecidas;
                // The completer exposes its matches only through its current row, so the rows are
                // stepped through to list them.
                for (int i = 0; i < c->completionCount(); ++i) {
                    c->setCurrentRow(i);
                    oferecidas << c->currentCompletion();
                }
                QVERIFY2(oferecidas.contains(entrada), qPrintable(oferecidas.join('\n')));
                // The match is on any part of the entry and ignores case: "rio exec" finds
                // "Horário Execução", where it starts in the middle of a word.
                for (const QString& o : oferecidas) QVERIFY2(o.contains(digitado, Qt::CaseInsensitive), qPrintable(o));
                // The popup shows the completion model and not the full list, so the index must
                // come from that model. The position in the collected offers is the same as its
                // row.
                c->popup()->setCurrentIndex(c->completionModel()->index(int(oferecidas.indexOf(entrada)), 0));
                QTest::keyClick(c->popup(), Qt::Key_Return);
                // The offscreen platform may leave no window active once the list closed; a desktop
                // gives the activation back to the editor, which then focuses the setting.
                if (!ed.isActiveWindow()) ed.activateWindow();
                QTRY_COMPARE(QApplication::focusWidget(), alvo);
                QVERIFY(alvo->isVisible());
                // Choosing an entry empties the box, so the next search starts from nothing.
                QVERIFY(busca->text().isEmpty());
            };
            // Returning to the first page makes the search responsible for showing the page of the
            // setting it finds.
            ed.PageControl1->setCurrentIndex(0);
            escolhe(QStringLiteral("rio exec"), QStringLiteral("Horário Execução — Compras › Geral › Follow-Up"),
                    controle(ed, "edtHoraPrazo"));
            ed.PageControl1->setCurrentIndex(0);
            escolhe(QStringLiteral("normativa brc na"),
                    QStringLiteral("Utiliza Normativa BRC na Rastreabilidade do Recebimento — Normativa BRC"),
                    controle(ed, "chkUtilizaBRC"));
            // The same caption appears on more than one page; the path after the dash is what
            // keeps the entries apart.
            QVERIFY(entradas.contains(QStringLiteral("Horário Execução — Requisições")));
            QVERIFY(entradas.contains(QStringLiteral("Conta Contábil — DIFAL")));
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // What the screens showed wrong: an inner page as tall as its tallest sibling, a job box of
    // empty captions and a bare mask, the company code with a blank, a band caption cut at both
    // ends, hints that do not name their key or belong to another screen.
    void aparenciaDoEditor()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Company 3 is used because its record has no reservation job, the case in which the job
        // box has nothing to show.
        altera(tela, 3, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* internas = controle<QTabWidget>(ed, "PageControl4");
            mostraPagina(controle(ed, "TabSheetSolicitacao"));
            // The layout is recalculated through events, so they are processed before a height is
            // read, here and after the next change of page.
            QApplication::processEvents();
            const int alta = internas->height();
            mostraPagina(controle(ed, "TabSheet9"));
            QApplication::processEvents();
            QVERIFY2(internas->height() < alta, qPrintable(QStringLiteral("%1 >= %2").arg(internas->height()).arg(alta)));

            // This checks the test data, not the editor: with a job number stored, the texts
            // expected below would not apply.
            QVERIFY(a.valor("select numero_job_reserva is null from quaro_mat.parametro_materiais where codigo_empresa = 3").toBool());
            QCOMPARE(controle<QLabel>(ed, "txtIDJobReserva")->text(), QStringLiteral("Não agendado"));
            QCOMPARE(controle<QLabel>(ed, "txtUltimaExecucaoJobReserva")->text(), QStringLiteral("\u2014"));
            // displayText includes the blanks of the input mask, so it is the text that the user
            // sees in an empty time field.
            QCOMPARE(controle<QLineEdit>(ed, "edtHoraExecucaoJobReserva")->displayText(), QStringLiteral("__:__"));

            QVERIFY2(ed.DBLookupComboBox1->currentText().startsWith(QStringLiteral("(03) ")),
                     qPrintable(ed.DBLookupComboBox1->currentText()));

            auto* brc = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
            mostraPagina(brc);
            QApplication::processEvents();
            // The column is found through its field's position, because the grid lays out its
            // columns in the order of the dataset's fields.
            const int coluna = ed.Q_MateriaisBRC->fieldByName("codigo_linha").index();
            const QFontMetrics medida = brc->horizontalHeader()->fontMetrics();
            // The bare text width is a lower limit only; the column must exceed it because the
            // header also needs room for its margins.
            QVERIFY(brc->columnWidth(coluna) > medida.horizontalAdvance(QStringLiteral("Linha Produto")));

            // The key is written the way the platform names it, so the expected hint is built from
            // the same key sequence and not from a fixed text.
            QCOMPARE(ed.B_Novo->toolTip(), QStringLiteral("Grava e insere um novo registro (%1)")
                                               .arg(QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText)));
            QCOMPARE(ed.B_Grava->toolTip(), QStringLiteral("Grava e fecha a tela (%1)")
                                                .arg(QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText)));
            QCOMPARE(ed.B_Sair->toolTip(), QStringLiteral("Fechar a tela (%1)")
                                               .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
            QCOMPARE(controle(ed, "B_Adiciona")->toolTip(), QStringLiteral("Inclui Faixa de Participantes"));
            QCOMPARE(controle(ed, "B_Exclui")->toolTip(), QStringLiteral("Exclui Faixa de Participantes"));
        });
    }

    // Every control the editor must have is declared on a page with its column and source, and
    // the live editor has it bound to a field of that source.
    void controlesDeclaradosELigados()
    {
        Ambiente a;
        ScopedDialogs dlg;
        const QList<Declarado> nasPaginas = declaradosNasPaginas();
        // Guards against a reading of the pages that finds little or nothing, in which case the
        // second loop below would pass without checking anything.
        QVERIFY(nasPaginas.size() > 150);
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QStringList faltam;
            // First direction: what is expected must be declared. Mismatches are gathered in one
            // list, so a single run reports them all.
            for (const Declarado& e : esperados()) {
                // An asterisk stands for any control: it is enough that some page shows the
                // column, whatever the control is called.
                if (e.controle == QLatin1String("*")) {
                    bool mostrada = false;
                    for (const Declarado& d : nasPaginas) mostrada |= d.coluna.compare(e.coluna, Qt::CaseInsensitive) == 0;
                    if (!mostrada) faltam << "description of " + e.coluna;
                    continue;
                }
                auto it = std::find_if(nasPaginas.begin(), nasPaginas.end(), [&](const Declarado& d) { return d.controle == e.controle; });
                if (it == nasPaginas.end()) { faltam << e.controle + " not declared"; continue; }
                if (it->coluna.compare(e.coluna, Qt::CaseInsensitive) != 0) faltam << e.controle + " declares " + it->coluna;
                // A page may leave the source out, which means DS_Parametros; both loops apply the
                // same default before they compare.
                const QString fonte = it->fonte.isEmpty() ? QStringLiteral("DS_Parametros") : it->fonte;
                if (fonte != e.fonte) faltam << e.controle + " on " + fonte;
            }
            // Second direction: what is declared must exist in the running editor under its name
            // and be data-aware. The column is compared with exact case here, since the binding is
            // expected to carry over the declared text as it stands.
            for (const Declarado& d : nasPaginas) {
                QWidget* w = ed.findChild<QWidget*>(d.controle);
                DataAwareControl* c = w ? DataAwareControl::of(w) : nullptr;
                if (!c) { faltam << d.controle + " missing in the editor"; continue; }
                if (c->dataField() != d.coluna) faltam << d.controle + " bound to " + c->dataField();
                const QString fonte = d.fonte.isEmpty() ? QStringLiteral("DS_Parametros") : d.fonte;
                if (!c->dataSource() || c->dataSource()->objectName() != fonte) faltam << d.controle + " not on " + fonte;
                // A control can carry the right column name and still have no field, when the
                // query behind its source does not return that column.
                if (!c->field()) faltam << d.controle + " has no field " + d.coluna;
            }
            QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join('\n')));
            // Description texts are navy.
            for (quaro::ui::DBText* t : ed.findChildren<quaro::ui::DBText*>())
                QVERIFY2(t->styleSheet().contains("#000080"), qPrintable(t->objectName()));
        });
    }

    // Every page and inner page, rendered at the default size in the three languages and at 9
    // and 11 points: nothing blank, every bound control on a field, no caption cut.
    void todasAsPaginasRenderizadas()
    {
        Ambiente a;
        ScopedDialogs dlg;
        quaro::i18n::LangDispatcher idiomas;
        quaro::i18n::LangDispatcher::setMain(&idiomas);
        // Language and font are global to the application, so they are put back even if a check
        // returns early. The guard is declared after the dispatcher and therefore clears the
        // pointer to it before it is destroyed.
        struct Restaura { ~Restaura() { quaro::i18n::LangDispatcher::setMain(nullptr); QApplication::setFont(QFont()); } } restaura;
        const QFont original = QApplication::font();
        TF_Parametros_Materiais tela;
        mostra(tela);
        int imagens = 0;
        QStringList problemas;
        // Two sizes by three languages make six openings of the editor. Font and language are set
        // before each opening, so the editor is built with them.
        for (int pontos : {9, 11}) {
            QFont fonte = original;
            fonte.setPointSize(pontos);
            QApplication::setFont(fonte);
            for (int idioma : {1, 2, 3}) {
                idiomas.setActiveLanguage(idioma);
                altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
                    // The window keeps the same size at 9 and 11 points, which is why larger text
                    // could be cut and has to be checked.
                    QCOMPARE(ed.size(), QSize(860, 677));
                    // Gathers the pages of the outer tabs and of the tabs nested in them, so inner
                    // pages are rendered too and not just the one showing first.
                    QList<QWidget*> paginas;
                    for (QTabWidget* t : ed.findChildren<QTabWidget*>())
                        for (int i = 0; i < t->count(); ++i) paginas << t->widget(i);
                    QVERIFY(paginas.size() >= 22);
                    for (QWidget* pagina : paginas) {
                        mostraPagina(pagina);
                        QApplication::processEvents();
                        // A page may be a scroll area wrapped around its content. The checks go to
                        // the content, which also has the name used for the picture.
                        QWidget* conteudo = pagina;
                        if (auto* area = qobject_cast<QScrollArea*>(pagina)) conteudo = area->widget();
                        // At 9 points in language 1 the name starts with "editor-9pt-1-", so the
                        // pictures of different sizes and languages do not overwrite one another.
                        const QString nome = QStringLiteral("%1/editor-%2pt-%3-%4.png").arg(pastaArtefatos()).arg(pontos)
                                                 .arg(idioma).arg(conteudo->objectName());
                        const QImage imagem = ed.grab().toImage();
                        QVERIFY(imagem.save(nome));
                        ++imagens;
                        // Not blank: the page shows controls and the picture is not one colour.
                        int visiveis = 0;
                        for (QWidget* w : conteudo->findChildren<QWidget*>()) visiveis += w->isVisible();
                        // The window picture shows only what fits in it; grabbing the content
                        // itself also takes in what lies below the scrolled area.
                        const QImage recorte = conteudo->grab().toImage();
                        recorte.save(QString(nome).replace(QStringLiteral(".png"), QStringLiteral("-inteira.png")));
                        bool umaCor = true;
                        // Samples every fourth pixel in both directions against the top left one
                        // and stops at the first difference, so only a blank page is sampled to
                        // the end.
                        for (int y = 0; y < recorte.height() && umaCor; y += 4)
                            for (int x = 0; x < recorte.width() && umaCor; x += 4) umaCor = recorte.pixel(x, y) == recorte.pixel(0, 0);
                        if (visiveis < 1 || umaCor) problemas << nome + ": blank";
                        // The page fits the window's width (no sideways scrolling).
                        QWidget* externa = pagina;
                        while (externa && !qobject_cast<QScrollArea*>(externa)) externa = externa->parentWidget();
                        // The climb above starts at the page itself and stops at the nearest
                        // scroll area, which for an inner page can be the one around the outer
                        // page.
                        if (auto* area = qobject_cast<QScrollArea*>(externa); area && area->horizontalScrollBar()->isVisible())
                            problemas << QStringLiteral("%1: wider than the window (%2 > %3)").arg(nome)
                                             .arg(area->widget()->minimumSizeHint().width()).arg(area->viewport()->width());
                        for (DataAwareControl* c : quaro::ui::PageBinder::boundControls(conteudo))
                            if (!c->field()) problemas << nome + ": " + c->widget()->objectName() + " has no field";
                        // Notes a control that is showing but narrower than the pixels it needs;
                        // hidden ones have no meaningful width.
                        const auto cortado = [&](QWidget* w, int precisa) {
                            if (w->isVisible() && w->width() < precisa)
                                problemas << QStringLiteral("%1: %2 cut (%3 < %4)").arg(nome, w->objectName()).arg(w->width()).arg(precisa);
                        };
                        // A wrapping label may be narrower than its text, so it is left out.
                        // Description texts are measured by their current content further down.
                        for (QLabel* l : conteudo->findChildren<QLabel*>())
                            if (!l->wordWrap() && !qobject_cast<quaro::ui::DBText*>(l)) cortado(l, l->minimumSizeHint().width());
                        // Limited to check boxes and radio buttons, whose captions are part of the
                        // button. Tool buttons and the like are not measured.
                        for (QAbstractButton* b : conteudo->findChildren<QAbstractButton*>())
                            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) cortado(b, b->sizeHint().width());
                        // The 16 pixels allow for the frame around the title, which the text width
                        // alone does not include.
                        for (QGroupBox* g : conteudo->findChildren<QGroupBox*>())
                            if (!g->title().isEmpty()) cortado(g, g->fontMetrics().horizontalAdvance(g->title()) + 16);
                        // The sample's descriptions are read whole.
                        for (quaro::ui::DBText* t : conteudo->findChildren<quaro::ui::DBText*>())
                            if (t->isVisible() && !t->text().isEmpty())
                                cortado(t, t->fontMetrics().horizontalAdvance(t->text()) + t->contentsMargins().left()
                                               + t->contentsMargins().right());
                        // What is written in a bigger font is written bigger: nothing keeps the small font.
                        for (QWidget* w : conteudo->findChildren<QWidget*>())
                            if (w->isVisible() && !qobject_cast<QTabBar*>(w) && w->font().pointSize() != pontos)
                                problemas << QStringLiteral("%1: %2 in %3 pt").arg(nome, w->objectName()).arg(w->font().pointSize());
                    }
                    // These controls lie outside the pages, so the loop over page contents does
                    // not reach them.
                    for (QWidget* w : {static_cast<QWidget*>(ed.DBLookupComboBox1), static_cast<QWidget*>(ed.B_Grava),
                                       static_cast<QWidget*>(ed.B_Sair), static_cast<QWidget*>(ed.edtLocalizaConfiguracao)})
                        if (w->font().pointSize() != pontos)
                            problemas << QStringLiteral("%1 in %2 pt at %3 pt").arg(w->objectName()).arg(w->font().pointSize()).arg(pontos);
                    // Every page's tab is in view, the first one whole.
                    QTabBar* abas = ed.PageControl1->tabBar();
                    // A negative left edge means that the bar has scrolled its first tab out of
                    // view, and a right edge beyond the bar means that the last one does not fit.
                    if (abas->tabRect(0).left() < 0 || abas->tabRect(abas->count() - 1).right() > abas->width())
                        problemas << QStringLiteral("%1 pt, language %2: the tabs do not fit").arg(pontos).arg(idioma);
                    // The captions follow the language.
                    const QString geral = ed.PageControl1->tabText(0);
                    // Only language 1 has a caption of its own here; languages 2 and 3 share the
                    // word "General".
                    QCOMPARE(geral, idioma == 1 ? QStringLiteral("Geral") : QStringLiteral("General"));
                });
            }
        }
        // The list is cut to its first 30 entries, because one layout mistake can repeat across
        // pages, sizes and languages.
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.mid(0, 30).join('\n')));
        // Six openings with at least 22 pages each give 132 pictures or more. This also catches an
        // opening whose lambda returned early, since the loop goes on to the next one.
        QVERIFY(imagens >= 6 * 22);
    }
};

// The macro supplies main with a QApplication, which widgets need, and runs the slots. The
// generated moc file is included below because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_MAIN(TestParametersEditor)
#include "test_parameters_editor.moc"
