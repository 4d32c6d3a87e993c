// The system's icons, drawn once on first use: the signs message boxes show beside their text.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "gdi/Icons.h"

namespace gdi::detail {

namespace {

constexpr int kSide = 32;

enum class Sign { Application, Stop, Question, Exclamation, Information };

// The sign's outline is drawn without smoothing, so that each pixel is either the sign's or see-through;
// the symbol inside is smoothed against the sign's own colour.
QImage drawSign(Sign sign) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const QRectF disc(1, 1, kSide - 2, kSide - 2);
    switch (sign) {
    case Sign::Application:
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(2, 4, kSide - 4, kSide - 8);
        painter.setBrush(QColor(0, 0, 128));
        painter.drawRect(2, 4, kSide - 4, 5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(2, 4, kSide - 5, kSide - 9);
        break;
    case Sign::Stop:
        painter.setBrush(QColor(204, 0, 0));
        painter.drawEllipse(disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    case Sign::Question: {
        painter.setBrush(QColor(0, 84, 196));
        painter.drawEllipse(disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255), 3.5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath hook;
        hook.arcMoveTo(QRectF(10, 6.5, 12, 11), 160);
        hook.arcTo(QRectF(10, 6.5, 12, 11), 160, -250);
        hook.lineTo(16, 19.5);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(16, 24.5), 2.2, 2.2);
        break;
    }
    case Sign::Exclamation: {
        const QPointF corners[] = {{15.5, 1}, {31, 29}, {0, 29}};
        painter.setBrush(QColor(0, 0, 0));
        painter.drawPolygon(corners, 3);
        const QPointF inside[] = {{15.5, 4}, {28.5, 27.5}, {2.5, 27.5}};
        painter.setBrush(QColor(255, 214, 0));
        painter.drawPolygon(inside, 3);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawRoundedRect(QRectF(14, 10, 3.2, 10), 1.5, 1.5);
        painter.drawEllipse(QPointF(15.6, 23.5), 1.9, 1.9);
        break;
    }
    case Sign::Information:
        painter.setBrush(QColor(0, 84, 196));
        painter.drawEllipse(disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(16, 9), 2.3, 2.3);
        painter.drawRect(QRectF(14.2, 13, 3.6, 11));
        painter.drawRect(QRectF(12, 23, 8, 2.5));
        break;
    }
    return image;
}

}  // namespace

std::shared_ptr<const IconPixels> systemIconPixels(UINT id) {
    Sign sign;
    switch (id) {
    case 32512: sign = Sign::Application; break;
    case 32513: sign = Sign::Stop; break;
    case 32514: sign = Sign::Question; break;
    case 32515: sign = Sign::Exclamation; break;
    case 32516: sign = Sign::Information; break;
    default: return nullptr;
    }
    const QImage image = drawSign(sign);
    auto pixels = std::make_shared<IconPixels>();
    pixels->width = image.width();
    pixels->height = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            pixels->colours.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
            pixels->transparent.push_back(qAlpha(p) < 128);
        }
    }
    return pixels;
}

}  // namespace gdi::detail
