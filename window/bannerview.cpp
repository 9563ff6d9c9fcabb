#include "bannerview.h"

BannerView::BannerView(QWidget *parent)
    : QWidget(parent)
{}

void BannerView::Navigate(const QString &path)
{
    Q_UNUSED(path)
}

bool BannerView::Busy() const
{
    return false;
}
