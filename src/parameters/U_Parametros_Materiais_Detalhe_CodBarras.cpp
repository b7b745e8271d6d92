// Materials whose issue requires a barcode reading: the list of the company's materials grouped
// by family and group, filled through the material picker and kept row by row. Every change is
// written at once, apart from the parameter record's own save.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Requisicoes.h"

#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <QPushButton>
#include <QScopeGuard>

using quaro::db::DataType;
using quaro::db::Query;
using quaro::ui::GroupedColumn;

namespace {

// The kinds come from the server as Portuguese descriptions.
[[maybe_unused]] const char* const TiposCodigoBarras[] = {
    QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe", "Simples"),
    QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe", "Prefixo 2"),
};

class AcaoAoMudarIdioma : public QObject {
public:
    AcaoAoMudarIdioma(QObject* alvo, std::function<void()> acao) : QObject(alvo), m_acao(std::move(acao))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) m_acao();
        return false;
    }

private:
    std::function<void()> m_acao;
};

} // namespace

namespace quaro::parametros {
// Texts set in code (grid columns) follow the language with the widget that shows them.
void aoMudarIdioma(QObject* alvo, std::function<void()> acao) { new AcaoAoMudarIdioma(alvo, std::move(acao)); }
} // namespace quaro::parametros

void TF_Parametros_Materiais_Detalhe::PreparaMateriaisLeituraCodBarras()
{
    UP_MaterialSaidaCodBarras = new quaro::db::UpdateSQL(this);
    UP_MaterialSaidaCodBarras->setObjectName(QStringLiteral("UP_MaterialSaidaCodBarras"));
    UP_MaterialSaidaCodBarras->setInsertSQL({QStringLiteral(
        "insert into quaro_mat.material_saida_codbarras (id_material_saida_codbarras, codigo_empresa, "
        "codigo_material, tipo_codigo_barra) values (:id_material_saida_codbarras, :codigo_empresa, "
        ":codigo_material, :tipo_codigo_barra)")});
    UP_MaterialSaidaCodBarras->setModifySQL({QStringLiteral(
        "update quaro_mat.material_saida_codbarras set id_material_saida_codbarras = :id_material_saida_codbarras, "
        "codigo_empresa = :codigo_empresa, codigo_material = :codigo_material, tipo_codigo_barra = :tipo_codigo_barra "
        "where id_material_saida_codbarras = :old_id_material_saida_codbarras and codigo_empresa = :old_codigo_empresa")});
    UP_MaterialSaidaCodBarras->setDeleteSQL({QStringLiteral("delete from quaro_mat.material_saida_codbarras"),
                                             QStringLiteral(" where id_material_saida_codbarras = :old_id_material_saida_codbarras"),
                                             QStringLiteral("   and codigo_empresa = :old_codigo_empresa")});
    Q_MaterialSaidaCodBarras->setUpdateObject(UP_MaterialSaidaCodBarras);
    Q_MaterialSaidaCodBarras->afterPost = [this](Query& q) { Q_MaterialSaidaCodBarrasAfterPost(q); };
    Q_MaterialSaidaCodBarras->afterDelete = [this](Query& q) { Q_MaterialSaidaCodBarrasAfterDelete(q); };
    Q_MaterialSaidaCodBarras->afterOpen = [](Query& q) {
        q.fieldByName(QStringLiteral("FAMILIA")).setDisplayLabel(tr("Família"));
        q.fieldByName(QStringLiteral("GRUPO")).setDisplayLabel(tr("Grupo"));
    };

    quaro::ui::GroupedView* grade = Requisicoes->grd_MateriaisLeituraCodBarrasObrigatorio;
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Columns follow the language and the kinds list; the kind column keeps whatever the
    // barcode switch made of it.
    const auto colunas = [this, grade] {
        QStringList textos{tr("Simples"), tr("Prefixo 2")};
        QVariantList valores{0, 1};
        if (Q_TipoCodBarras->active()) {
            textos.clear();
            valores.clear();
            for (int r = 0; r < Q_TipoCodBarras->recordCount(); ++r) {
                valores << Q_TipoCodBarras->valueAt(r, 0);
                textos << QCoreApplication::translate("TF_Parametros_Materiais_Detalhe",
                                                      Q_TipoCodBarras->valueAt(r, 1).toString().toUtf8().constData());
            }
        }
        const auto& atuais = grade->groupingModel()->columns();
        const bool tipoSomenteLeitura = atuais.size() > 1 && atuais[1].readOnly;
        GroupedColumn tipo{QStringLiteral("TIPO_CODIGO_BARRA"), tr("Tipo Código Barras"), tipoSomenteLeitura,
                           GroupedColumn::Kind::Choice, 140, textos, valores};
        // The code sits after the group rows' decoration and the two grouping levels.
        grade->setColumns({{QStringLiteral("CODIGO_MATERIAL"), tr("Código"), true, GroupedColumn::Kind::Text,
                            70 + 3 * grade->indentation(), {}, {}},
                           tipo,
                           {QStringLiteral("NOME"), tr("Material"), true, GroupedColumn::Kind::Text, 0, {}, {}}});
    };
    colunas();
    Q_TipoCodBarras->afterOpen = [colunas](Query&) { colunas(); };
    quaro::parametros::aoMudarIdioma(grade, colunas);
    quaro::ui::connectGuarded(Requisicoes->btnIncluiMaterialLeituraCodBarrasObrigatorio, &QPushButton::clicked, this,
                              [this](bool) { btnIncluiMaterialLeituraCodBarrasObrigatorioClick(); });
    quaro::ui::connectGuarded(Requisicoes->btnExcluiMaterialLeituraCodBarrasObrigatorio, &QPushButton::clicked, this,
                              [this](bool) { btnExcluiMaterialLeituraCodBarrasObrigatorioClick(); });
}

void TF_Parametros_Materiais_Detalhe::ExpandeMateriaisLeituraCodBarras()
{
    Requisicoes->grd_MateriaisLeituraCodBarrasObrigatorio->expandAllGroups();
}

void TF_Parametros_Materiais_Detalhe::btnIncluiMaterialLeituraCodBarrasObrigatorioClick()
{
    // A new record shows no company until one is chosen: there is nobody to list materials for.
    const QVariant empresa = ChaveEmpresa();
    if (empresa.toDouble() <= 0) {
        quaro::ui::avisa(tr("Escolha a empresa antes de incluir materiais."));
        quaro::ui::Abort();
    }
    const auto expande = qScopeGuard([this] { ExpandeMateriaisLeituraCodBarras(); });
    bool aceito = false;
    int escolhidos = 0;
    {
        const std::unique_ptr<TF_PesquisaMaterialFamiliaGrupo> pesquisa = std::make_unique<TF_PesquisaMaterialFamiliaGrupo>(this);
        aceito = pesquisa->ShowModal() == QDialog::Accepted;
        escolhidos = pesquisa->Marcados();
    }
    if (!aceito) return;
    // Re-read also when the insert fails, so the list shows what is stored. A new record's list
    // was read without a company: it is read for the chosen one from now on.
    const auto releitura = [this, empresa] {
        Q_MaterialSaidaCodBarras->close();
        Q_MaterialSaidaCodBarras->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        Q_MaterialSaidaCodBarras->paramByName(QStringLiteral("codigo_empresa")).setDataType(DataType::Float);
        Q_MaterialSaidaCodBarras->open();
    };
    quaro::ui::WaitCursor espera;
    // A large choice takes a while: the user sees what is going on.
    quaro::ui::Progresso progresso(this, tr("Incluindo os materiais escolhidos..."));
    if (escolhidos >= 1000) progresso.mostra();
    try {
        InsereMateriaisEscolhidos(empresa);
    } catch (...) {
        releitura();
        throw;
    }
    releitura();
}

void TF_Parametros_Materiais_Detalhe::InsereMateriaisEscolhidos(const QVariant& codigo_empresa)
{
    // One statement for the whole choice. A material the company already lists is left as it is,
    // so choosing it again neither duplicates it nor refuses the others.
    Query insere;
    insere.setDatabaseName(QStringLiteral("Data_Base"));
    insere.setSql({QStringLiteral(
        "insert into quaro_mat.material_saida_codbarras(id_material_saida_codbarras, codigo_empresa, codigo_material, tipo_codigo_barra) "
        "select nextval('quaro_mat.sq_material_saida_codbarras') id_material_saida_codbarras, tmp.* from ( "
        "select distinct :codigo_empresa::numeric codigo_empresa, m.codigo_material, 0 tipo_codigo_barra "
        "from quaro_mat.material m "
        "where exists (select 1 from quaro.clausula_in where chave = 1 and numero = m.codigo_material) "
        "and not exists (select 1 from quaro_mat.material_saida_codbarras s "
        "where s.codigo_empresa = :codigo_empresa::numeric and s.codigo_material = m.codigo_material) ) tmp")});
    insere.paramByName(QStringLiteral("codigo_empresa")).setValue(codigo_empresa);
    insere.paramByName(QStringLiteral("codigo_empresa")).setDataType(DataType::Float);
    insere.execSQL();
}

void TF_Parametros_Materiais_Detalhe::btnExcluiMaterialLeituraCodBarrasObrigatorioClick()
{
    if (!Q_MaterialSaidaCodBarras->active() || Q_MaterialSaidaCodBarras->isEmpty()) return;
    if (!quaro::ui::pergunta(tr("Deseja excluir o registro?"))) return;
    const auto expande = qScopeGuard([this] { ExpandeMateriaisLeituraCodBarras(); });
    Q_MaterialSaidaCodBarras->deleteRecord();
}

// Written and committed at once: the list is not part of the record's pending change.
void TF_Parametros_Materiais_Detalhe::Q_MaterialSaidaCodBarrasAfterPost(Query& DataSet)
{
    auto expande = qScopeGuard([this] { ExpandeMateriaisLeituraCodBarras(); });
    AplicaLista(DataSet, QStringLiteral("ID_MATERIAL_SAIDA_CODBARRAS"));
    expande.dismiss();   // a written row changes no group
}

void TF_Parametros_Materiais_Detalhe::Q_MaterialSaidaCodBarrasAfterDelete(Query& DataSet)
{
    AplicaLista(DataSet, QStringLiteral("ID_MATERIAL_SAIDA_CODBARRAS"));
}
