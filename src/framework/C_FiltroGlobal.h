#pragma once
// TF_FiltroGlobal: the "Filtro" dialog of the record list screens. The user writes a criterion
// (free SQL of his own, helped by the field list and the operator buttons) and picks an ordering;
// OK wraps the list's base statement with them and the program's extra condition, test-runs it
// with "1 = 0" (nothing is read, the server checks and plans it) and hands the text back.
//
// The criterion runs with the user's own rights, read-only (the test run here, and the list's read
// of the statement it installs), always through the extended protocol, so it can neither write
// nor carry a second statement. The program's extra condition sits in a layer of its own under
// the criterion, and a criterion with a comment, a ";" or parentheses that do not pair is refused
// before anything runs (SqlComposicao.h), so no text of the criterion can reach the condition.
// Values typed in the prompts are written as quoted literals (and LIKE patterns).
//
// Fields are listed by the captions the list gives (setLegendas), their column names in tooltips;
// the criterion and the ordering keep the column names.
//
// Named filters: a user keeps filters per screen (FiltrosSalvos.h) and picks them again here; a
// saved filter is test-run before anything of it is used, and one that no longer runs is
// reported with the server's message and offered for editing. A named filter brings the user's
// criterion and ordering only: the extra condition stays the screen's.
#include "framework/C_Global_Form5.h"
#include "framework/FiltroGlobalIntf.h"
#include "platform/db/Params.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QListWidgetItem;
class QToolButton;

namespace Ui { class Pagina_FiltroGlobal; }
namespace quaro::db { class DatabaseError; class Query; }

class TF_FiltroGlobal : public TF_Global_Form5, public quaro::framework::TFiltroGlobalIntf {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    // ---- what the list form sets and reads (FiltroGlobalIntf.h) ----
    void setSQL_MAINTABLE(const QString& sql) override { SQL_MAINTABLE = sql; }
    void setCriterio(const QString& text) override;
    void setCONDICAO_EXTRA(const QString& text) override { m_CONDICAO_EXTRA = text; }
    void setOrdenacao(const QString& commaText) override;
    void setTela(const QString& tela) override;
    void setLegendas(const QHash<QString, QString>& legendas) override { m_legendas = legendas; }
    QString Filtro(quaro::db::Query& MainTable, bool Oculto) override;
    quaro::db::Params parametros() const override { return ParametersValues; }
    QString criterio() const override;
    QString ordenacao() const override;
    QString CONDICAO_EXTRA() const override { return m_CONDICAO_EXTRA; }
    [[noreturn]] void MostraErroDeLeitura(const quaro::db::DatabaseError& erro) override;

    // Comparison text for the selected field (prompt caption `titulo`), or empty. No field
    // selected: refused before any value is asked.
    QString Expressao(const QString& titulo, const QString& operador);
    // Pattern text: 1 "Iniciado por", 2 "Contendo", 3 "Finalizado por"; or empty.
    QString ExpressaoLike(int opcao);
    // The value as the comparison needs it, by the type of the field: a quoted literal for text,
    // TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY') for dates (an invalid date is refused), else as typed.
    QString FormataValor(const QString& campo, const QString& valor) const;

    // The database's refusal of a criterion in the user's words.
    static QString ExplicaErro(const quaro::db::DatabaseError& erro);

    // Comma text of a list: items with a blank, a control character, a comma or a double quote
    // are written between double quotes (embedded quotes doubled); reading splits on commas and
    // blanks outside quotes.
    static QString TextoVirgulas(const QStringList& itens);
    static QStringList LeTextoVirgulas(const QString& texto);

    // Fields (as in the original unit; SQLCommand and Valor are kept for derived dialogs).
    QPointer<quaro::db::Query> MTable;
    QString StrWhere;
    QString SQLCommand;
    QString ResultCommand;
    quaro::db::Params ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;

    // Controls of the declared page (C_FiltroGlobal.ui) and of the toolbar.
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    Ui::Pagina_FiltroGlobal* ui() const { return m_ui.get(); }

    // Handlers.
    void B_OKClick();
    void B_CancelaClick();
    void B_adicionaClick();
    void B_RemoveClick();
    void SpeedButton1Click();   // Limpar
    void SpeedButton2Click();   // Restaurar
    void SpeedButton12Click();  // Período
    void cbFiltrosSalvosActivated(int index);
    void B_SalvaFiltroClick();
    void B_ExcluiFiltroClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The statement for a criterion and an ordering comma text under the extra condition (test
    // run or final); a criterion or ordering that cannot go into a filter throws DatabaseError.
    QString Compoe(const QString& criterio, const QString& ordenacao, bool teste) const;
    // Runs the test statement read-only; throws the database's error.
    void TestaInstrucao(const QString& instrucao);
    // Test-runs a criterion and an ordering; a failure is explained to the user (the server's
    // text in the details) and ends in the silent abort.
    void Testa(const QString& criterio, const QString& ordenacao);
    // The OK action's error message around its explanation.
    static QString MensagemErroFiltro(const QString& explicacao);
    void Acrescenta(const QString& texto);
    QString CampoSelecionado() const;
    QString Legenda(const QString& campo) const;
    QListWidgetItem* ItemDeCampo(const QString& campo, bool decrescente = false) const;
    // The value prompt: the field's caption and the operator's words.
    QString PerguntaValor(const QString& titulo) const;
    void CarregaFiltrosSalvos(const QString& selecionar = {});
    void AplicaAosControles(const QString& criterio, const QString& ordenacao);
    void PreencheListFieldOrder();
    void AjustaLarguras();
    void retranslate_TF_FiltroGlobal();

    std::unique_ptr<Ui::Pagina_FiltroGlobal> m_ui;
    QString m_CONDICAO_EXTRA;
    QString m_tela;
    QHash<QString, QString> m_legendas;
    bool m_oculto = false;
};

namespace quaro::framework {
// Registers TF_FiltroGlobal as the list forms' filter dialog (module load).
void RegistraFiltroGlobal();
} // namespace quaro::framework
