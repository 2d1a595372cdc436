#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMaxRows = 7;

struct ListEntry {
    const char* caption;
    const char* icon;
};

struct ListContent {
    int nScreen;
    int nForcedCount;             // 0: as many rows as the caller laid out
    bool bRadio;                  // a radio mark in front of each row, row 0 the active one
    ListEntry entries[kMaxRows];  // in row order; unused entries are {nullptr, nullptr}
};

constexpr ListContent kListContents[] = {
    {SCREEN_MULTIMEDIA, 0, false,
     {{"返回我的多媒体", "gen_back_to_arrw_small"},
      {"音乐频道", "fm_folder_small"},
      {"全部", "fm_folder_small"},
      {"播放列表", "fm_audio_folder_small"},
      {"最近播放", "fm_audio_folder_small"},
      {"专辑", "fm_audio_folder_small"}}},
    {SCREEN_FILEMANAGER, 0, false,
     {{"内存卡", "fm_memory_card_small"},
      {"未识别文件", "fm_dwnld_folder_small"},
      {"我的文档", "fm_my_doc_folder_small"},
      {"彩信贺卡", "CMCC_MMS_Cards_S"},
      {"其他", "CMCC_Others_S"},
      {"Border", "fm_border_folder_small"}}},
    {SCREEN_MEMORYCARD, 7, false,
     {{"返回我的文件", "gen_back_to_arrw_small"},
      {"123.jpg", "fm_pic_small"},
      {"童话.mp3", "fm_audio_small"},
      {"123.amr", "fm_voice_record_small"},
      {"123.rm", "fm_vid_small"},
      {"123.txt", "msg_receipt_request_small"},
      {"456.doc", "msg_unsupport_file_type_small"}}},
    {SCREEN_MYMEDIA, 0, false,
     {{"我的日志", "fm_invis_link_small"},
      {"音乐与声音", "fm_audio_folder_small"},
      {"图片", "fm_pict_folder_small"},
      {"录像", "fm_vid_folder_small"},
      {"语音记事", "fm_voice_record_folder_small"},
      {"搜索", "wap_find_small"}}},
    {SCREEN_CONTACTS, 4, false,
     {{"123", "ctact_pic_id_thb"}, {"456", "ctact_pic_id_thb"}, {"789", "sim_apps_std"}, {"012", "sim_apps_std"}}},
    {SCREEN_MESSAGES, 0, false,
     {{"收件箱", "msg_inbox_small"},
      {"发件箱", "msg_outbox_small"},
      {"草稿箱", "msg_draft_folder_small"},
      {"创建信息", "msg_create_msg_small"},
      {"我的文件夹", "fm_folder_small"},
      {"模版", "fm_folder_small"},
      {"邮件", "msg_email_small"}}},
    {SCREEN_PROFILES, 0, true,
     {{"普通", "pfile_ring_small"},
      {"振动", "pfile_vib_small"},
      {"静音", "pfile_silent_small"},
      {"会议", "pfile_vib_then_ring_small"},
      {"飞行模式", "pfile_vib_small"},
      {"睡眠", "pfile_vib_then_ring_small"},
      {"运动", "pfile_ring_vib_small"}}},
    {SCREEN_POPUP, 0, false,
     {{"配置表", "gen_accelerator_1_small"},
      {"主题", "gen_accelerator_2_small"},
      {"连接", "gen_accelerator_3_small"},
      {"通话设置", "gen_accelerator_4_small"},
      {"手机设置", "gen_accelerator_5_small"}}},
};

constexpr const char* kActiveMark = "singlesel_mark_indicator_sel";
constexpr const char* kOtherMark = "radiobtn_mark_indicator_std";

// Where a row's pieces go, from its top-left corner; the caption starts after the icon's width.
struct RowLayout {
    int nIconLeft;
    int nCaptionLeft;
};
constexpr RowLayout kPlainRow{5, 10};
constexpr RowLayout kRadioRow{25, 28};  // the mark takes the plain row's icon place
constexpr int kMarkLeft = 5;
constexpr int kIconTop = 8;
constexpr int kCaptionTop = 10;
// A caption may run under the scroll bar: its box always ends this far right of the row's left edge.
constexpr int kCaptionBoxWidth = 240;

const ListContent* ListContentFor(int nScreen)
{
    for (const ListContent& content : kListContents) {
        if (content.nScreen == nScreen)
            return &content;
    }
    return nullptr;
}

} // namespace

void CLumvexView::DrawListRowContent(Surface& surface, const KeyZone& row, const char* strMark)
{
    const int x = row.rect.left;
    const int y = row.rect.top;
    const RowLayout& layout = strMark ? kRadioRow : kPlainRow;
    Image scratch;
    if (strMark) {
        LoadThemeImage(scratch, strMark);
        scratch.Draw(surface, WrapAdd(x, kMarkLeft), WrapAdd(y, kIconTop));
    }
    LoadThemeImage(scratch, row.strImage);
    scratch.Draw(surface, WrapAdd(x, layout.nIconLeft), WrapAdd(y, kIconTop));
    const int nCaptionLeft = WrapAdd(x, int(scratch.GetWidth()), layout.nCaptionLeft);
    surface.DrawText(row.strText,
                     Rect{nCaptionLeft, WrapAdd(y, kCaptionTop), WrapAdd(x, kCaptionBoxWidth), row.rect.bottom},
                     TextFormatLeft);
}

void CLumvexView::DrawListRows(KeyZone (&rows)[7], int nCount)
{
    // Under the rows: their icons and captions go over it.
    DrawSettingFrame(m_curListRow.rect, 0);
    auto surface = m_host.OpenWindowSurface();
    Font font;
    ApplyThemeFont(*surface, font, kFontListitemAStd);

    const ListContent* content = ListContentFor(m_nScreen);
    if (!content)
        return;
    const int nLaidOut = std::clamp(nCount, 0, kMaxRows);
    const int nRows = content->nForcedCount ? content->nForcedCount : nLaidOut;
    for (int i = 0; i < nRows; ++i) {
        if (!content->entries[i].caption)
            break;
        rows[i].strText = content->entries[i].caption;
        rows[i].strImage = content->entries[i].icon;
    }
    // Rows beyond those laid out (the memory card's seventh) continue the list at its pitch
    // rather than showing at whatever an earlier screen left there.
    for (int i = std::max(nLaidOut, 1); i < nRows; ++i) {
        const Rect& above = rows[i - 1].rect;
        const int nPitch = WrapSub(above.bottom, above.top);
        rows[i].rect = Rect{above.left, above.bottom, above.right, WrapAdd(above.bottom, nPitch)};
    }
    for (int i = 0; i < nRows; ++i)
        DrawListRowContent(*surface, rows[i], content->bRadio ? (i == 0 ? kActiveMark : kOtherMark) : nullptr);
}
