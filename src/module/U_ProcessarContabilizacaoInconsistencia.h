#pragma once
// TF_ProcessarContabilizacaoInconsistencia: "Inconsistências Contábeis", the list of the
// accounting-posting inconsistencies recorded for the session, with a printable report.
#include "framework/C_Form5.h"
#include "platform/report/BandedReport.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class QToolButton;
namespace quaro::db { class Query; }

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton* B_Imprime = nullptr;
    QTableView* cxGrid1 = nullptr;
    QStandardItemModel* cxGrid1DBTableView1 = nullptr;
    QLabel* cxGrid1Footer = nullptr;   // row count under the company column
    quaro::db::Query* Q_Inconsistencia = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The report of the listed rows (header fields filled by RelatorioBeforePrint).
    quaro::report::ReportSpec Relatorio();
    void B_ImprimeClick();

protected:
    void FormCreate();
    void RelatorioBeforePrint(quaro::report::ReportSpec& relatorio);
    void changeEvent(QEvent* event) override;

private:
    void carregaGrade();
    void retranslate_TF_ProcessarContabilizacaoInconsistencia();
};

// Exists only while an accounting error is being shown.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
