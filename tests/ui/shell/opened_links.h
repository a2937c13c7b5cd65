#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vantrel::test {

/// While it lives, links are collected instead of being handed to the desktop.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    OpenedLinks();
    ~OpenedLinks() override;

    QStringList urls;

public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

} // namespace vantrel::test
