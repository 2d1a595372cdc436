/*
 * Lays out a fixed-size box with an icon, a version line and one OK button, placing them in dialog
 * units.
 */
#include "AboutDlg.h"

#include "AppIcon.h"
#include "DialogUnits.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kIconSize = 32;

QFont TemplateFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPointSize(9);
    return font;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("关于 Orvanta"));
    setFont(TemplateFont());
    // Needs the font set just above: the units are built from font(), so the box and its controls
    // would be laid out for another font if the order changed.
    const DialogUnits units(font());
    setFixedSize(units.Map(0, 0, 235, 66).size());

    // An icon control shows the icon at its own size from the control's corner.
    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(kIconSize, kIconSize));
    icon->setGeometry(QRect(units.Map(11, 17, 20, 20).topLeft(), QSize(kIconSize, kIconSize)));

    auto* version = new QLabel(QStringLiteral("Orvanta 1.0420"), this);
    version->setGeometry(units.Map(40, 10, 119, 8));

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(units.Map(178, 7, 50, 14));
    // As the default button it also answers Enter, which closes the box with the accepted result.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
