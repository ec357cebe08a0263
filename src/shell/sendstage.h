#pragma once

#include "servers/serverinfo.h"

#include <QObject>

#include <functional>

class DocumentCommands;
class Prompter;
class THelpViewer;
class TSendPanel;
class QWidget;

/**
 * The Send stage's commands: the server wizard on the list of servers, and the upload
 * started by a click on the flashing page — the flight, the upload window, and after a
 * success the fireworks and the person's own page under the magnifying glass.
 */
class TSendStage : public QObject
{
    Q_OBJECT

public:
    TSendStage(TSendPanel *panel, DocumentCommands &documents, ServerList &servers, Prompter &prompter,
               THelpViewer *help, QWidget *window);

    /** The window moves on to the Sent stage: called after a successful upload. */
    std::function<void()> EnterSent;

    /** Runs the server wizard on a copy of the server list; a saved list replaces it. */
    void EditServers();
    /** The flashing page was clicked: the flight begins, when there is a server and a saved page. */
    void UploadClicked();

private:
    /** The upload window on a copy of the chosen server; returns whether the upload succeeded. */
    bool UploadFiles();
    /** The plane has flown: the upload itself, and what follows a success. */
    void FlightDone();

    TSendPanel *m_panel;
    DocumentCommands &m_documents;
    ServerList &m_servers;
    Prompter &m_prompter;
    THelpViewer *m_help;
    QWidget *m_window;
    QString m_outcome; // the last upload's last status, when it is news: a failure or the address's check
    bool m_pageLive = true; // the last upload's page was found at its web address, or not looked for
};
