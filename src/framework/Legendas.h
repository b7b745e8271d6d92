#pragma once
// The captions a user reads beside the controls of a form, found from the form itself: the filter
// builder lists a list's columns by them, and the search dialogs name what they search after the
// control the search was opened from. Texts are the widgets' current ones (the user's language),
// without mnemonics and without a trailing colon.
#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;
namespace quaro::db { class Query; }

namespace quaro::framework {

// The caption of one control: a check box's text, a radio group's title, the text of the label
// whose buddy it is (or of the label beside it on its layout row); empty when none.
QString LegendaDoControle(const QWidget* controle);

// Column name (case-folded) -> caption, for every data-aware control under `raiz` bound to
// `dataset` (or, not bound yet, declared with a dataField and no source of its own: a form binds
// its pages to its dataset when it first opens). A caption that several columns share is told apart by the box or page it sits on.
// A description shown beside a code (a read-only text on the code's row) reads "<caption> -
// descrição".
QHash<QString, QString> LegendasDosControles(const QWidget* raiz, const quaro::db::Query* dataset);

// Where a control sits, innermost first: the switch that heads its part of the grid ("Notificar
// ..." over its "Auto Texto"), then the titles of the boxes and the captions of the pages around
// it up to `raiz`. What tells apart two controls whose captions read alike.
QStringList LugaresDoControle(const QWidget* controle, const QWidget* raiz);

// A caption as a plain text: "&Nome:" -> "Nome".
QString TextoDeLegenda(const QString& texto);

} // namespace quaro::framework
