#include "platform/ui/Progresso.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <climits>

namespace quaro::ui {

Progresso::Progresso(QWidget* pai, const QString& texto, int total)
    : m_dialogo(new QProgressDialog(texto, QString(), 0, total, pai))
{
    m_dialogo->setObjectName(QStringLiteral("Progresso"));
    m_dialogo->setWindowModality(Qt::WindowModal);
    m_dialogo->setCancelButton(nullptr);
    m_dialogo->setAutoClose(false);
    m_dialogo->setAutoReset(false);
    // Shown by this class, not by the dialog's own timer (which needs the event loop).
    m_dialogo->setMinimumDuration(INT_MAX);
    m_dialogo->setMinimumWidth(320);
    m_dialogo->setWindowTitle(QCoreApplication::applicationName());
    m_dialogo->cancel();   // hidden until the work takes a moment
    m_dialogo->setLabelText(texto);
    m_dialogo->setRange(0, total);
    m_tempo.start();
}

Progresso::~Progresso() { delete m_dialogo; }

void Progresso::mostra()
{
    if (!m_dialogo) return;
    m_dialogo->show();
    pinta();
}

bool Progresso::visivel() const { return m_dialogo && m_dialogo->isVisible(); }

void Progresso::etapa(const QString& texto, int total)
{
    if (!m_dialogo) return;
    m_dialogo->setLabelText(texto);
    m_dialogo->setRange(0, total);
    m_dialogo->setValue(0);
    passo(0);
}

void Progresso::passo(int feito)
{
    if (!m_dialogo) return;
    if (m_dialogo->maximum() > 0) m_dialogo->setValue(qMin(feito, m_dialogo->maximum()));
    if (!m_dialogo->isVisible()) {
        if (m_tempo.elapsed() < EsperaMs) return;
        m_dialogo->show();
    }
    // A few paints a second are enough to see the work go on.
    if (m_ultimaPintura >= 0 && m_tempo.elapsed() - m_ultimaPintura < 50) return;
    pinta();
}

void Progresso::pinta()
{
    m_ultimaPintura = m_tempo.elapsed();
    // Paint only: the user's clicks and keys wait until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quaro::ui
