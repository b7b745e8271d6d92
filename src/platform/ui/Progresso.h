#pragma once
// Progress of long work on the GUI thread: a small modal window with what is being done and, when
// the amount is known, a bar. It shows itself once the work has taken a moment (a short job never
// flashes it), or at once with mostra() when the caller knows the work is long; each step paints
// it. There is no cancel: the work runs to its end. Closed when the object goes.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace quaro::ui {

class Progresso {
public:
    // `total` 0: the amount is not known (a busy bar).
    Progresso(QWidget* pai, const QString& texto, int total = 0);
    ~Progresso();
    Progresso(const Progresso&) = delete;
    Progresso& operator=(const Progresso&) = delete;

    void mostra();
    // A new stage of the work.
    void etapa(const QString& texto, int total = 0);
    // `feito` of the stage's total is done.
    void passo(int feito);
    bool visivel() const;

    // Milliseconds of work before the window shows itself.
    static constexpr int EsperaMs = 400;

private:
    void pinta();
    QPointer<QProgressDialog> m_dialogo;
    QElapsedTimer m_tempo;
    qint64 m_ultimaPintura = -1;
};

} // namespace quaro::ui
