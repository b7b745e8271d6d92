#pragma once
// Runs a search dialog's modal part as a script, through the dialogs' own modal seam: the dialog
// is shown (optionally at a given size), the steps act on it, and a dialog still open afterwards
// is cancelled. The earlier runner comes back when the script goes out of scope.
#include "lookup/C_PesquisaGlobalBase.h"

#include <QApplication>
#include <QDialog>
#include <QSize>
#include <functional>

namespace quaro::test {

class Roteiro {
public:
    explicit Roteiro(std::function<void(QDialog&)> passos, QSize tamanho = {})
    {
        m_anterior = lookup::setModalRunner([passos = std::move(passos), tamanho, this](QDialog& d) {
            ++vezes;
            d.setResult(0);
            if (tamanho.isValid()) d.resize(tamanho);
            d.show();
            QApplication::setActiveWindow(&d);
            QCoreApplication::processEvents();
            passos(d);
            if (d.isVisible()) d.reject();
            return d.result();
        });
    }
    ~Roteiro() { lookup::setModalRunner(std::move(m_anterior)); }
    Roteiro(const Roteiro&) = delete;
    Roteiro& operator=(const Roteiro&) = delete;
    int vezes = 0;

private:
    lookup::ModalRunner m_anterior;
};

} // namespace quaro::test
