#pragma once
// Driving the parameters editor, which opens modally, from the screen suites.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace quaro::test::parametros {

// The page (inside its scroll area) that holds w, made current in every page control above it.
inline void mostraPagina(QWidget* w)
{
    QList<QPair<QTabWidget*, QWidget*>> caminho;
    for (QWidget* a = w; a && a->parentWidget(); a = a->parentWidget())
        if (a->parentWidget()->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(a->parentWidget()->parentWidget())) caminho.prepend({tabs, a});
    for (const auto& [tabs, pagina] : caminho) tabs->setCurrentWidget(pagina);
}

inline void mostra(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
}

// Runs an action that opens the editor modally; drive() acts while it is shown. An editor still
// open at the end is hidden without any question, so a failing test cannot hang.
inline void comEditor(TF_Parametros_Materiais& tela, const std::function<void()>& abre,
                      const std::function<void(TF_Parametros_Materiais_Detalhe&)>& drive)
{
    TF_Parametros_Materiais_Detalhe& editor = *tela.detalhe();
    bool dirigiu = false;
    QTimer::singleShot(0, &editor, [&] {
        dirigiu = true;
        editor.activateWindow();
        if (QTest::qWaitFor([&] { return editor.isActiveWindow(); })) drive(editor);
        else QTest::qFail("the editor never became active", __FILE__, __LINE__);
        if (editor.isVisible()) editor.done(QDialog::Rejected);
    });
    abre();
    QVERIFY(dirigiu);
}

// Opens the editor on the company's record with "Altera" of the list.
inline void altera(TF_Parametros_Materiais& tela, int empresa,
                   const std::function<void(TF_Parametros_Materiais_Detalhe&)>& drive)
{
    QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {empresa}));
    comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); }, drive);
}

template <class T = QWidget>
T* controle(QWidget& editor, const char* nome)
{
    T* w = editor.findChild<T*>(QString::fromLatin1(nome));
    if (!w) qWarning("no control %s", nome);
    return w;
}

// Types a product line code into the BRC cell of a group and leaves it with Enter.
inline void digitaLinhaBrc(TF_Parametros_Materiais_Detalhe& ed, int familia, int grupo, const QString& codigo)
{
    ed.PageControl1->setCurrentIndex(6);
    quaro::db::Query* q = ed.Q_MateriaisBRC;
    QVERIFY(q->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {familia, grupo}));
    auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
    const QModelIndex celula = grade->model()->index(q->recNo(), q->fieldByName("codigo_linha").index());
    // The cell editor of an earlier attempt is gone before a new one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    QCoreApplication::processEvents();
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : grade->findChildren<QLineEdit*>(QStringLiteral("grdMateriaisBRCCodigoLinha")))
        if (e->isVisible()) edit = e;
    QVERIFY(edit);
    edit->setText(codigo);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// What the save rules require of a new record (its company aside).
inline void exigidosDeUmRegistroNovo(quaro::db::Query& q)
{
    q.fieldByName("PORTA_IMPRESSAO_ETIQUETAS").setAsString("LPT1");
    q.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsFloat(30);
    q.fieldByName("TIPO_MOV_DEVOLUCAO_ENTRADA").setAsFloat(20);
    q.fieldByName("TIPO_MOV_CANCEL_DEVOL_ENTRADA").setAsFloat(21);
    q.fieldByName("TIPO_MOV_CANCEL_DEVOL_SAIDA").setAsFloat(22);
    q.fieldByName("GERAR_OCORRENCIA").setAsFloat(1);
    q.fieldByName("ID_OCORRENCIA_DEVOLUCAO").setAsFloat(1);
}

} // namespace quaro::test::parametros
