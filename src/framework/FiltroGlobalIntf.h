#pragma once
// What the record list form needs from the filter dialog (TF_FiltroGlobal). The list form
// creates one dialog per use through the installed factory, fills it, calls Filtro and reads
// the results back before releasing it.
//
//   auto f = CriaFiltroGlobal();
//   f->setSQL_MAINTABLE(base); f->setCriterio(criterion); f->setCONDICAO_EXTRA(condition);
//   f->setOrdenacao(commaText); f->setLegendas(captions);
//   QString r = f->Filtro(query, hidden);        // hidden: compose at once, never show
//   f->parametros(); f->criterio(); f->ordenacao(); f->CONDICAO_EXTRA();
//   // the list reads R; a refusal: f->MostraErroDeLeitura(error)
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace quaro::db { class Query; }

namespace quaro::framework {

class TFiltroGlobalIntf {
public:
    virtual ~TFiltroGlobalIntf() = default;

    // Inputs.
    virtual void setSQL_MAINTABLE(const QString& sql) = 0;   // base statement of the list
    virtual void setCriterio(const QString& text) = 0;        // criterion box (MemoWhere)
    virtual void setCONDICAO_EXTRA(const QString& text) = 0;
    virtual void setOrdenacao(const QString& commaText) = 0;  // items of ListFieldOrderSelect
    // The screen whose named filters the dialog offers (the list form's object name).
    virtual void setTela(const QString& tela) { (void)tela; }
    // Captions the user reads for the list's columns (case-folded column name -> caption); a
    // column without one is listed by its name.
    virtual void setLegendas(const QHash<QString, QString>& legendas) { (void)legendas; }

    // Shows the dialog modally (or, with Oculto, composes at once) and returns the statement
    // to install, which never ends with a line break; a cancelled dialog returns
    // TextoSQL(MainTable) unchanged, which always does. An invalid
    // criterion composed with Oculto shows its message and ends in the silent abort.
    virtual QString Filtro(quaro::db::Query& MainTable, bool Oculto) = 0;

    // Results, read after Filtro.
    virtual quaro::db::Params parametros() const = 0;   // snapshot of MainTable's parameters
    virtual QString criterio() const = 0;
    virtual QString ordenacao() const = 0;               // comma text of the ordering list
    // The extra condition of the statement returned: always the one set (a named filter holds
    // the user's criterion and ordering only).
    virtual QString CONDICAO_EXTRA() const = 0;

    // The list could not read the statement Filtro returned (the test run reads no row, so a
    // criterion that fails on a row, or tries to write, fails only then): tells the user as the
    // dialog tells a refused criterion, then ends in the silent abort. By default the error goes on.
    [[noreturn]] virtual void MostraErroDeLeitura(const quaro::db::DatabaseError& erro) { throw erro; }
};

// A statement's text as the list form keeps it: every line followed by a line break.
inline QString TextoSQL(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines) text += l + QLatin1Char('\n');
    return text;
}

using FabricaFiltroGlobal = std::function<std::unique_ptr<TFiltroGlobalIntf>()>;

// The filter dialog registers its factory here (an empty one unregisters it).
void setFabricaFiltroGlobal(FabricaFiltroGlobal fabrica);
// A new dialog; throws std::logic_error when no dialog is registered.
std::unique_ptr<TFiltroGlobalIntf> CriaFiltroGlobal();

} // namespace quaro::framework
