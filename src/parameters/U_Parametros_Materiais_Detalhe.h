#pragma once
// TF_Parametros_Materiais_Detalhe: the editor of one company's parameter record, opened modally
// by the list screen TF_Parametros_Materiais on its dataset Q_Parametros (New, Change, Delete go
// through the base detail form's NovoRegistro, AlteraRegistro and ExcluiRegistro). The list
// screen creates the one instance and owns it; the editor's controls bind to the list screen's
// data source DS_Parametros, so the editor edits the list's current row in place.
#include "framework/C_DetailGrid2.h"

#include <QPointer>

class QTabWidget;
namespace quaro::ui { class DataSource; }

class TF_Parametros_Materiais_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Parametros_Materiais_Detalhe(QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Detalhe() override;

    // The list screen's data source (set by the list screen right after creating the editor).
    QPointer<quaro::ui::DataSource> DS_Parametros;
    // The parameter pages.
    QTabWidget* PageControl1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Parametros_Materiais_Detalhe();
};

// The editor while its list screen exists.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;
