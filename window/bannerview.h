#pragma once

#include <QWidget>

// Stands in for the web browser of the banner band: it opens a local
// picture file by its path and tells whether it is still loading.
class BannerView : public QWidget
{
    Q_OBJECT
public:
    explicit BannerView(QWidget *parent = nullptr);

    virtual void Navigate(const QString &path);
    virtual bool Busy() const;
};
