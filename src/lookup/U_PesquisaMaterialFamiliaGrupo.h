#pragma once
// TF_PesquisaMaterialFamiliaGrupo: modal picker of several materials at once, narrowed by family,
// group and material code, from a list grouped by family and group with a tick box per row.
//
// The choice is handed back through the session's IN-list work table, key 1: one row per ticked
// material, its code in NUMERO. The bottom bar counts the ticked rows; select all / clear all /
// invert on no list say that a search comes first, and a long walk shows its progress. The caller shows the picker (ShowModal) and, on OK, reads key 1.
// Key 1 is emptied on show and on every search, select all, clear all and invert; in between it
// follows every single tick. The ticks themselves live only in Q_Material's cache, which is never
// applied.
#include "platform/ui/PageBinder.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
namespace quaro::db { class Query; }
namespace quaro::ui { class GroupedView; }
namespace Ui { class F_PesquisaMaterialFamiliaGrupo; }

class TF_PesquisaMaterialFamiliaGrupo : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaMaterialFamiliaGrupo(QWidget* parent = nullptr);
    ~TF_PesquisaMaterialFamiliaGrupo() override;

    // Modal, through the search dialogs' modal seam; QDialog::Accepted when closed with OK.
    int ShowModal();

    std::unique_ptr<Ui::F_PesquisaMaterialFamiliaGrupo> Tela;
    quaro::db::Query* Q_Material = nullptr;
    quaro::ui::GroupedView* grd_Materiais = nullptr;
    // The declared components, by their names.
    QToolButton *B_OK = nullptr, *B_Cancela = nullptr, *B_Localiza = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label15 = nullptr;
    QToolButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr,
                *b_Expandir = nullptr, *b_Retrair = nullptr;
    QLabel* lblMarcados = nullptr;   // how many materials are ticked

    // Materials ticked in the list now.
    int Marcados() const { return m_marcados; }
    // Columns of grd_Materiais.
    enum Coluna { view_MateriaisSELECIONA, view_MateriaisCODIGO_MATERIAL, view_MateriaisNOME };

    void FormShow();
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void b_ExpandirClick();
    void b_RetrairClick();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // A tick changed in the grid (posted at once): key 1 follows it.
    void view_MateriaisSELECIONAPropertiesEditValueChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Marcacao { Todos, Nenhum, Inverte };
    // Select all / clear all / invert: one walk over the rows with the display suspended, then
    // key 1 rebuilt with a single statement from the codes ticked after the walk.
    void Marca(Marcacao marcacao);
    void retranslate_TF_PesquisaMaterialFamiliaGrupo();
    void saidaDe(QLineEdit* edit);
    void mostraMarcados();

    quaro::ui::PageBinder Ligacoes;
    bool m_emLote = false;   // inside Marca: single-tick bookkeeping is off
    int m_marcados = 0;
    QPointer<QLineEdit> m_saindo;
};

// The number a code edit holds: 0 when its text is empty or not a whole number.
qint64 NumeroDoTexto(const QString& texto);
