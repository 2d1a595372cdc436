/*
 * Chooses the painter for each kind of picture, once for the theme's pictures and once for the
 * program's own. Both functions switch on the same art enumeration, and each covers only its own
 * kinds. They hold no state and pass the entry on unchanged, so a painter shared by several kinds
 * can still look at the art value itself.
 */
#include "SampleStyle.h"

#include "SampleArt.h"

// The id must point to a picture, as it is dereferenced at once. Only the signal and battery
// painters also need the level, which tells apart ids that share one picture entry.
QImage PaintSamplePicture(const PictureId& id)
{
    const ThemePicture& picture = *id.picture;
    switch (picture.art) {
    case Art::Background: return PaintBackground(picture);
    case Art::Header: return PaintHeader(picture);
    case Art::SubHeader: return PaintSubHeader(picture);
    case Art::ScrollTrack:
    case Art::ScrollThumb:
    case Art::InputScrollTrack:
    case Art::InputScrollThumb: return PaintScrollBar(picture);
    case Art::SoftKey: return PaintSoftKey(picture);
    case Art::Signal: return PaintSignal(picture, id.level);
    case Art::Battery: return PaintBattery(picture, id.level);
    case Art::StatusIcon: return PaintStatusIcon(picture);
    case Art::MenuIcon: return PaintMenuIcon(picture);
    case Art::MenuFocus: return PaintMenuFocus(picture);
    case Art::ContainerPiece:
    case Art::SettingPiece:
    case Art::GridPiece:
    case Art::PopupHeaderPiece: return PaintFramePiece(picture);
    case Art::ListIcon:
    case Art::ContactIcon:
    case Art::Thumbnail:
    case Art::TabIcon:
    case Art::InputIcon: return PaintIcon(picture);
    case Art::RadioMark: return PaintRadioMark(picture);
    case Art::InputMatrix: return PaintInputMatrix(picture);
    case Art::MatrixKey: return PaintMatrixKey(picture);
    case Art::PopupHeader: return PaintPopupHeader(picture);
    case Art::PopupBody: return PaintPopupBody(picture);
    case Art::OptionMenu: return PaintOptionMenu(picture);
    case Art::OptionHighlight: return PaintOptionHighlight(picture);
    case Art::RadioPreview: return PaintRadioPreview(picture);
    case Art::AudioPreview: return PaintAudioPreview(picture);
    case Art::ControllerBand: return PaintControllerBand(picture);
    case Art::FiveWay: return PaintFiveWay(picture);
    // All three parts go to one painter, which reads the art value again to choose the shape.
    case Art::MeterStart:
    case Art::MeterFinish:
    case Art::MeterFill: return PaintMeter(picture);
    case Art::CalcDisplay: return PaintCalcDisplay(picture);
    case Art::CalcKeypadArea: return PaintCalcKeypadArea(picture);
    case Art::CalcFiveWay: return PaintCalcFiveWay(picture);
    case Art::CalcKeypad: return PaintCalcKeypad(picture);
    case Art::CalcKey: return PaintCalcKey(picture);
    case Art::CalcSymbol: return PaintCalcSymbol(picture);
    case Art::TabArea: return PaintTabArea(picture);
    case Art::Tab: return PaintTab(picture);
    default: break;
    }
    // A kind without a case gives a null image, which a caller can tell by isNull. A newly added
    // kind ends up here until it gets a case.
    return {};
}

// Works like PaintSamplePicture but takes the entry itself, with no id or level. A theme kind
// passed here gives a null image.
QImage PaintSampleProgramPicture(const ProgramPicture& picture)
{
    switch (picture.art) {
    case Art::PhoneBody: return PaintPhoneBody(picture);
    case Art::IdleOverlay: return PaintIdleOverlay(picture);
    case Art::Wallpaper: return PaintWallpaper(picture);
    case Art::PopupBackdrop: return PaintPopupBackdrop(picture);
    case Art::GridBackdrop: return PaintGridBackdrop(picture);
    case Art::MusicKeyDown: return PaintMusicKeyDown(picture);
    case Art::ChangeViewDown: return PaintChangeViewDown(picture);
    default: break;
    }
    return {};
}
