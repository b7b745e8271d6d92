// Quotation participant ranges of a parameter record (page "Compras" > "Geral" > "Cotação" >
// "Participantes"): how many suppliers a quotation needs for each range of purchase value. Rows
// are added and deleted only, and each one is written as soon as it is posted or deleted.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Compras.h"

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/Values.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QStyledItemDelegate>

using quaro::db::DataType;
using quaro::db::Field;
using quaro::db::Query;

namespace {

// Shared by the grid's two value columns and the conflict message in Q_ParticipantesBeforePost, so
// an amount reads the same in both.
const QString kFormatoValor = QStringLiteral("#,###,###,##0.00");
// Both key columns, separated by a semicolon. The insertion and the deletion hand the same key to
// AplicaLista.
const QString kChaveParticipante = QStringLiteral("ID_PARAMETRO_MATERIAIS;ID_PARAM_COTACAO_PARTICIPANTE");

// Both ends are accepted: with 1 to 5, a count of 1 or 5 passes and 0 or 6 is refused.
struct Limite {
    const char* campo;
    double minimo, maximo;
    int casas;   // decimal places the column keeps: more would be rounded by the server
};
// A column without an entry here is typed without any range or decimal check, because limiteDe
// then finds nothing.
constexpr Limite kLimites[] = {
    {"VALOR_INICIAL", 1, 999999999, 2},
    {"VALOR_FINAL", 1, 999999999, 2},
    {"QUANTIDADE_PARTICIPANTE", 1, 5, 0},
};

// Decimal places of a number as typed ("1.234,567" and "1234.567" have 3).
int casasDecimais(const QString& texto)
{
    // A comma wins over a dot, so the dots of "1.234,5" count as thousands separators and the
    // result is 1.
    const qsizetype virgula = texto.lastIndexOf(QLatin1Char(','));
    const qsizetype separador = virgula >= 0 ? virgula : texto.lastIndexOf(QLatin1Char('.'));
    if (separador < 0) return 0;
    // Trailing zeros are dropped because they add nothing to the value: "3,00" has 0 places and
    // passes for a whole-number column, "12,50" has 1.
    QString casas = texto.mid(separador + 1);
    while (casas.endsWith(QLatin1Char('0'))) casas.chop(1);
    return int(casas.size());
}

// Finds the limits by column name, ignoring case. The pointer refers to the constant table, so the
// caller never frees it; null means the column has no limits.
const Limite* limiteDe(const QString& campo)
{
    for (const Limite& l : kLimites)
        if (campo.compare(QLatin1String(l.campo), Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

// Cells of the participants grid: only the row not yet posted is typed in (stored rows are added
// or deleted, never changed), and a value outside its field's limits is refused as it is entered.
class DelegadoParticipantes : public QStyledItemDelegate {
public:
    // The grid is also the parent: Qt views do not own their delegate, so this is what frees it.
    DelegadoParticipantes(quaro::ui::DBGrid* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

    // Returning no editor is what makes a cell read-only. The grid as a whole is editable, so this
    // test alone holds stored rows fixed while another row is being typed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Query* q = m_grade->dataSet();
        if (!q || (q->state() != Query::State::Insert && q->state() != Query::State::Edit) || index.row() != q->recNo())
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    // A refused value is reported and never reaches the model, so the field keeps what it had
    // before. The checks run in order: a readable number, its range, its decimal places.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* linha = qobject_cast<QLineEdit*>(editor);
        Query* q = m_grade->dataSet();
        // Editors other than a line edit, and columns beyond the dataset's fields, take the
        // default path with no checks. The column number doubles as the field index below, so it
        // must be tested before fields() is called.
        if (!linha || !q || index.column() >= q->fieldCount()) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const Field& campo = q->fields(index.column());
        const QString texto = linha->text().trimmed();
        if (texto.isEmpty()) {
            // Emptying a cell is allowed here and stores null; Q_ParticipantesBeforePost refuses
            // the row later if the field is still empty.
            model->setData(index, QVariant(), Qt::EditRole);
            return;
        }
        bool ok = false;
        const double valor = quaro::db::parseNumber(texto, &ok);
        if (!ok) {
            quaro::ui::erro(QCoreApplication::translate("TF_Parametros_Materiais_Detalhe", "'%1' não é um valor válido.").arg(texto));
            return;
        }
        if (const Limite* l = limiteDe(campo.fieldName()); l && (valor < l->minimo || valor > l->maximo)) {
            // The limits are turned into integers for the text because QString::number would write
            // the double 999999999 as "1e+09".
            quaro::ui::erro(QCoreApplication::translate(
                                "TF_Parametros_Materiais_Detalhe",
                                "O valor %1 está fora da faixa permitida para \"%2\": de %3 a %4.")
                                .arg(texto, campo.displayLabel(), QString::number(qint64(l->minimo)),
                                     QString::number(qint64(l->maximo))));
            return;
        }
        // Catches what the range lets through: a count of "2,5" lies between 1 and 5 but has 1
        // decimal place where 0 are kept.
        if (const Limite* l = limiteDe(campo.fieldName()); l && casasDecimais(texto) > l->casas) {
            quaro::ui::erro(QCoreApplication::translate("TF_Parametros_Materiais_Detalhe",
                                                        "O valor %1 tem mais casas decimais do que \"%2\" aceita: %3.")
                                .arg(texto, campo.displayLabel(), QString::number(l->casas)));
            return;
        }
        model->setData(index, valor, Qt::EditRole);
    }

private:
    quaro::ui::DBGrid* m_grade;
};

// Down on the last row posts the row being typed (the grid's other rows post it by moving there).
class PostaNaUltimaLinha : public QObject {
public:
    PostaNaUltimaLinha(quaro::ui::DBGrid* grade) : QObject(grade), m_grade(grade) {}

protected:
    // Returning false leaves the key to the grid. That happens for keys other than Down, when no
    // row is being typed, and on rows above the last, where the grid's own move does the posting.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_grade || event->type() != QEvent::KeyPress
            || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down)
            return false;
        Query* q = m_grade->dataSet();
        // recNo counts from 0, so with 4 fetched rows the last one is number 3.
        if (!q || (q->state() != Query::State::Insert && q->state() != Query::State::Edit)
            || q->recNo() != q->fetchedCount() - 1)
            return false;
        // The post can be refused by Q_ParticipantesBeforePost, which aborts. The guard keeps that
        // from leaving the event filter, since Qt does not support exceptions passing through its
        // event handling.
        quaro::ui::guard(m_grade, [q] { q->post(); });
        // The key counts as handled even when the post was refused, so the grid does not act on it
        // as well.
        return true;
    }

private:
    quaro::ui::DBGrid* m_grade;
};

} // namespace

// Sets up the list once: the statements that write a row, the conflict query, the dataset events,
// the grid and its buttons. Posting a row runs Q_ParticipantesBeforePost, which may stop it, and
// then Q_ParticipantesAfterPost, which writes it.
void TF_Parametros_Materiais_Detalhe::CriaParticipantes()
{
    updParticipantes = new quaro::db::UpdateSQL(this);
    updParticipantes->setObjectName(QStringLiteral("updParticipantes"));
    updParticipantes->setInsertSQL({QStringLiteral(
        "insert into QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE, "
        "VALOR_INICIAL, VALOR_FINAL, QUANTIDADE_PARTICIPANTE) values (:ID_PARAMETRO_MATERIAIS, "
        ":ID_PARAM_COTACAO_PARTICIPANTE, :VALOR_INICIAL, :VALOR_FINAL, :QUANTIDADE_PARTICIPANTE)")});
    updParticipantes->setModifySQL({QStringLiteral(
        "update QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE set ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS, "
        "ID_PARAM_COTACAO_PARTICIPANTE = :ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL = :VALOR_INICIAL, "
        "VALOR_FINAL = :VALOR_FINAL, QUANTIDADE_PARTICIPANTE = :QUANTIDADE_PARTICIPANTE "
        "where ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS "
        "and ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE")});
    updParticipantes->setDeleteSQL({QStringLiteral(
        "delete from QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE where ID_PARAMETRO_MATERIAIS = :OLD_ID_PARAMETRO_MATERIAIS "
        "and ID_PARAM_COTACAO_PARTICIPANTE = :OLD_ID_PARAM_COTACAO_PARTICIPANTE")});
    Q_Participantes->setUpdateObject(updParticipantes);

    // A stored range that starts (0) or ends (1) inside the new one, or has the same count (2);
    // ordered, so the first row reported is always the same.
    const QString selecao = QStringLiteral(
        "SELECT %1 SITUACAO, P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE "
        "FROM QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE P WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS AND %2");
    // The number in SITUACAO is also the grid column to select afterwards: 0 the initial value, 1
    // the final value, 2 the count. Keep both orders in step. BETWEEN includes its ends, so with
    // 100 to 500 stored, a new 500 to 900 conflicts with situation 1, while 500,01 to 900 does
    // not.
    Q_Confirmacao->setSql({selecao.arg(0).arg(QStringLiteral("P.VALOR_INICIAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL")),
                           QStringLiteral("UNION"),
                           selecao.arg(1).arg(QStringLiteral("P.VALOR_FINAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL")),
                           QStringLiteral("UNION"),
                           selecao.arg(2).arg(QStringLiteral("P.QUANTIDADE_PARTICIPANTE = :PARTICIPANTES")),
                           QStringLiteral("ORDER BY 1, 2, 3")});
    Q_Confirmacao->setDatabaseName(QStringLiteral("Data_Base"));

    Q_Participantes->onNewRecord = [this](Query& q) { Q_ParticipantesNewRecord(q); };
    Q_Participantes->beforePost = [this](Query& q) { Q_ParticipantesBeforePost(q); };
    Q_Participantes->afterPost = [this](Query& q) { Q_ParticipantesAfterPost(q); };
    // Runs at every opening, so formats and labels are set again after btnExcluirClick reopens the
    // list. The labels also appear in the delegate's error messages.
    Q_Participantes->afterOpen = [](Query& q) {
        for (const char* nome : {"VALOR_INICIAL", "VALOR_FINAL"})
            q.fieldByName(QString::fromLatin1(nome)).setDisplayFormat(kFormatoValor);
        q.fieldByName(QStringLiteral("VALOR_INICIAL")).setDisplayLabel(tr("Valor Inicial"));
        q.fieldByName(QStringLiteral("VALOR_FINAL")).setDisplayLabel(tr("Valor Final"));
        q.fieldByName(QStringLiteral("QUANTIDADE_PARTICIPANTE")).setDisplayLabel(tr("Quantidade"));
    };

    quaro::ui::DBGrid* grade = Compras->dbgParticipantes;
    grade->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Editing is opened for the whole grid; DelegadoParticipantes then decides cell by cell.
    grade->setReadOnly(false);
    grade->setFocusPolicy(Qt::ClickFocus);   // not a tab stop
    grade->setItemDelegate(new DelegadoParticipantes(grade));
    grade->installEventFilter(new PostaNaUltimaLinha(grade));

    PopupParticipantes = CriaMenuDaLista(grade, QStringLiteral("PopupParticipantes"), Compras->B_Adiciona, Compras->B_Exclui);

    using quaro::ui::connectGuarded;
    connectGuarded(Compras->B_Adiciona, &QToolButton::clicked, this, [this](bool) { B_AdicionaClick(); });
    connectGuarded(Compras->B_Exclui, &QToolButton::clicked, this, [this](bool) { btnExcluirClick(); });
}

// Starts a new row. Storing a new record must come before the append, since the append fills in
// the parent key from MainTable.
void TF_Parametros_Materiais_Detalhe::B_AdicionaClick()
{
    // The rows hang off the record: a new record is stored first.
    if (MainTable && MainTable->state() == Query::State::Insert) GravaRegistroAntesDaLista();
    Q_Participantes->append();
    Compras->dbgParticipantes->setSelectedIndex(0);
}

// Fills both key columns as soon as the row is opened; the user types only the two values and the
// count. The key number is requested here, before the row is known to be kept.
void TF_Parametros_Materiais_Detalhe::Q_ParticipantesNewRecord(Query& DataSet)
{
    MostraEFoca(Compras->dbgParticipantes);
    Compras->dbgParticipantes->setSelectedIndex(0);
    DataSet.fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS"))
        .setValue(MainTable->fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).value());
    DataSet.fieldByName(QStringLiteral("ID_PARAM_COTACAO_PARTICIPANTE"))
        .setAsFloat(GetProximoSequencial(QStringLiteral("QUARO_MAT.SQ_PARAM_COTACAO_PARTICIPANTE")));
}

// Last check before a row is stored. Missing fields come first, then the order of the two values,
// then the comparison with the rows already in the database. Each refusal selects a column of the
// grid and aborts the post.
void TF_Parametros_Materiais_Detalhe::Q_ParticipantesBeforePost(Query& DataSet)
{
    quaro::ui::DBGrid* grade = Compras->dbgParticipantes;
    // The calls below have no return after them: they rely on Abort not coming back, otherwise the
    // later checks and the post would go on.
    const auto recusa = [this, grade](const QString& mensagem, int coluna) {
        quaro::ui::informa(mensagem, tr(".:: Adivertência ::."));
        MostraEFoca(grade);
        grade->setSelectedIndex(coluna);
        quaro::ui::Abort();
    };
    const auto falta = [](const Field& f) { return f.isNull() || f.asString().isEmpty(); };
    const Field& inicial = DataSet.fieldByName(QStringLiteral("VALOR_INICIAL"));
    const Field& final_ = DataSet.fieldByName(QStringLiteral("VALOR_FINAL"));
    const Field& quantidade = DataSet.fieldByName(QStringLiteral("QUANTIDADE_PARTICIPANTE"));
    if (falta(inicial)) recusa(tr("Valor inicial deve ser informado."), 0);
    if (falta(final_)) recusa(tr("Valor final deve ser informado."), 1);
    if (falta(quantidade)) recusa(tr("Quantidade participantes deve ser informado."), 2);
    // Equal values are refused too: 100 to 100 is not a range, 100 to 100,01 is.
    if (final_.asFloat() <= inicial.asFloat()) recusa(tr("Valor final deve ser maior que o valor inicial."), 0);

    // Closed first so that the opening below runs the select with this row's values.
    Q_Confirmacao->close();
    const auto parametro = [this](const char* nome, const QVariant& valor) {
        quaro::db::Param& p = Q_Confirmacao->paramByName(QString::fromLatin1(nome));
        p.setValue(valor);
        p.setDataType(DataType::Float);
    };
    parametro("VALOR_INICIAL", inicial.value());
    parametro("VALOR_FINAL", final_.value());
    // Limits the search to the same parameter record; other records may use the same values. The
    // row being posted is not excluded, which works because a new row is not in the table yet: a
    // stored one would conflict with itself.
    parametro("ID_PARAMETRO_MATERIAIS", DataSet.fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).value());
    // No two ranges of a record may ask for the same count. As the grid accepts only 1 to 5, these
    // rules leave room for at most five ranges per record.
    parametro("PARTICIPANTES", quantidade.value());
    Q_Confirmacao->open();
    // No row means no conflict, and returning normally lets the post continue.
    if (Q_Confirmacao->isEmpty()) {
        Q_Confirmacao->close();
        return;
    }
    const auto valor = [this](const char* nome) {
        Field& f = Q_Confirmacao->fieldByName(QString::fromLatin1(nome));
        f.setDisplayFormat(kFormatoValor);
        return f.displayText();
    };
    // Describes the first conflicting stored row, not the one typed. The text and the situation
    // are both taken before the query is closed, as its fields are read from the open row.
    const QString linha = tr("VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3")
                              .arg(valor("VALOR_INICIAL"), valor("VALOR_FINAL"),
                                   Q_Confirmacao->fieldByName(QStringLiteral("QUANTIDADE_PARTICIPANTE")).asString());
    const int situacao = static_cast<int>(Q_Confirmacao->fieldByName(QStringLiteral("SITUACAO")).asInteger());
    Q_Confirmacao->close();
    quaro::ui::informa(tr("Operação não realizada! Dados conflitante com registros já cadastrados.") + QLatin1Char('\n') + linha);
    MostraEFoca(grade);
    // Stored 100 to 500 against a new 400 to 900: the stored end lies inside, the situation is 1,
    // and the cursor goes to the final value.
    grade->setSelectedIndex(situacao);
    quaro::ui::Abort();
}

// Writes the new row at once, without waiting for the record's own save.
void TF_Parametros_Materiais_Detalhe::Q_ParticipantesAfterPost(Query& DataSet)
{
    AplicaLista(DataSet, kChaveParticipante);
}

// Drops the row being typed, or deletes the stored one after asking. Both ways end by reading the
// list again; the early returns leave it untouched.
void TF_Parametros_Materiais_Detalhe::btnExcluirClick()
{
    quaro::ui::DBGrid* grade = Compras->dbgParticipantes;
    if (Q_Participantes->state() == Query::State::Edit || Q_Participantes->state() == Query::State::Insert) {
        // A row not posted yet is simply dropped.
        Q_Participantes->cancelUpdates();
    } else {
        // Without the focus in the grid the click does nothing and shows no message, so a row is
        // deleted only while the user is working in this list.
        if (!grade->hasFocus() || Q_Participantes->isEmpty()) return;
        if (!quaro::ui::pergunta(tr("Deseja excluir registro?"))) return;
        Q_Participantes->deleteRecord();
        // Q_ParticipantesAfterPost runs for posts, so a deletion has to be applied here.
        AplicaLista(*Q_Participantes, kChaveParticipante);
    }
    Q_Participantes->close();
    Q_Participantes->open();
}
