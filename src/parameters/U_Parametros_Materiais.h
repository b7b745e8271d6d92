#pragma once
// TF_Parametros_Materiais: the "Parâmetros do Módulo Suprimentos" screen opened by
// ex_F_Parametros_Materiais. For now a thin dialog with its caption; the record list (grid,
// Q_Parametros, editor) takes its place when the list screen is built.
#include <QDialog>

class TF_Parametros_Materiais : public QDialog {
    Q_OBJECT
public:
    explicit TF_Parametros_Materiais(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Parametros_Materiais();
};

// The open screen while it exists (set by each opening of the screen).
extern TF_Parametros_Materiais* F_Parametros_Materiais;
