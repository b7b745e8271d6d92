#pragma once
// PageBinder: binds the data-aware controls of a page declared in Qt Designer to their data.
//
// A declared page carries everything about a control's data as dynamic properties of the
// promoted widget, so the .ui file is the one place that says which column (and which dataset)
// a control edits:
//
//   dataField   column the control edits or shows
//   dataSource  name of the data source when it is not the page's default one
//   listSource, keyField, listField   lookup combos: the list dataset (by name), key and text
//   items, values   radio groups: the captions (translated) and the code stored for each;
//                   fixed combos take their items from the <item> list and store the text
//   columns     radio groups: number of columns
//   maxLength   memos (edits use the standard maxLength)
//   decimals    numeric edits
//   timeStorage time edits: "Text" (default) or "DayFraction"
//   dataSet     grids and grouped views: the dataset they show (by name)
//   groupFields grouped views: the grouping fields, outer level first
//
// bind() connects every such control under a root widget; the sources and lists are registered
// by name once per form. applyTexts() puts the translated radio captions back after the page's
// retranslateUi() ran.
#include "platform/ui/DataSource.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace quaro::ui {

class DataAwareControl;

class PageBinder {
public:
    // The source of controls without a dataSource property.
    void setDefaultSource(DataSource* source) { m_default = source; }
    void addSource(const QString& name, DataSource* source) { m_sources.insert(name, source); }
    void addDataSet(const QString& name, quaro::db::Query* dataSet) { m_dataSets.insert(name, dataSet); }

    DataSource* source(const QString& name) const;   // empty name: the default source
    quaro::db::Query* dataSet(const QString& name) const { return m_dataSets.value(name); }

    // Binds every data-aware control, grid and grouped view under root. Throws std::logic_error
    // when a control names a source or dataset that was not registered (a page error).
    QList<DataAwareControl*> bind(QWidget* root) const;

    // Radio captions from the items property again (after a language change).
    static void applyTexts(QWidget* root);

    // The data-aware controls under root that carry a dataField.
    static QList<DataAwareControl*> boundControls(QWidget* root);

private:
    QPointer<DataSource> m_default;
    QHash<QString, QPointer<DataSource>> m_sources;
    QHash<QString, QPointer<quaro::db::Query>> m_dataSets;
};

} // namespace quaro::ui
