#pragma once
// TF_PesquisaGlobal5Report: shared search dialog, created hidden at library load and owned by the module's
// application object. Only the shell exists so far; the search itself is added later.
#include <QDialog>

class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

// The module-wide instance (created at library load).
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
