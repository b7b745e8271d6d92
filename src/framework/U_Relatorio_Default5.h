#pragma once
// Standard report layout, generation 5: printed also without rows (page header and footer).
#include "framework/U_Relatorio_Default.h"

class TF_Relatorio_Default5 : public TRelatorioPadrao {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);
};
