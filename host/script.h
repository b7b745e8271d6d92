#pragma once
// Scripted user actions for end-to-end runs of the host (--script FILE). One action a line;
// each waits until its widget (found by object name among the visible windows, the active one
// first) is there, then acts on it as a user would:
//
//   page NAME                 click the tabs that lead to the page NAME
//   dblclick GRID TITLE=TEXT  double click the row of GRID whose column TITLE shows TEXT
//   type EDIT TEXT            focus EDIT, select its text and type TEXT
//   click BUTTON              click BUTTON
//   print GRID TITLE          print column TITLE of every row of GRID ("GRID row N TITLE=value")
//
// Lines starting with # are comments. Every action done prints "script: <line>".
#include <QString>
#include <functional>

// Starts running the script; done() is called after the last action (or on an error, with it).
void runScript(const QString& path, const std::function<void(const QString&)>& say,
               const std::function<void(const QString& error)>& done);
