#pragma once
// TF_Parametros_Materiais: the "Parâmetros do Módulo Suprimentos" screen that
// ex_F_Parametros_Materiais opens. A record list form (TF_EntryGrid2) over the parameter records
// of the companies the user may see: grid Empresa / Razão Social, New / Change / Delete through
// the editor F_Parametros_Materiais_Detalhe, filter, title sort and a listing of the grid.
//
// The record's dataset and its handlers (defaults of a new record, delete check, the server jobs
// kept in step on save) live in TParametros_Materiais_Dados, owned by this screen; the pointers
// below name its components the way the rest of the module addresses them.
#include "framework/C_EntryGrid2.h"
#include "parameters/U_Parametros_Materiais_Dados.h"

namespace quaro::ui { class DBGrid; class DataSource; }
class TF_Parametros_Materiais_Detalhe;

class TF_Parametros_Materiais : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Parametros_Materiais(QWidget* parent = nullptr);   // FormCreate
    ~TF_Parametros_Materiais() override;                           // FormDestroy

    TParametros_Materiais_Dados* Dados = nullptr;
    quaro::db::Query* Q_Parametros = nullptr;
    quaro::db::UpdateSQL* Upd_Parametros = nullptr;
    quaro::db::Query* Q_ValidaJob = nullptr;
    quaro::db::Query* Q_AtualizaParametrosReserva = nullptr;
    quaro::ui::DataSource* DS_Parametros = nullptr;
    quaro::ui::DBGrid* DBGrid1 = nullptr;

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void DBGrid1DblClick();
    // The grid's titles and, for the other columns, the editor's captions.
    QHash<QString, QString> LegendasDosCampos() const override;

    // Change history of the current company's record (U_Parametros_Materiais_Historico.cpp):
    // toolbar button, popup menu item, Ctrl+H.
    QToolButton* B_Historico = nullptr;
    QAction* Historico1 = nullptr;
    void B_HistoricoClick();

    // This screen's editor (also the module-wide F_Parametros_Materiais_Detalhe while it exists).
    TF_Parametros_Materiais_Detalhe* detalhe() const { return m_detalhe; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Parametros_Materiais();
    void LigaHistorico();
    void retranslateHistorico();
    TF_Parametros_Materiais_Detalhe* m_detalhe = nullptr;
};

// The open screen while it exists (set by each opening of the screen).
extern TF_Parametros_Materiais* F_Parametros_Materiais;
