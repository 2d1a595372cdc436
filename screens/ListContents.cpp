/*
 * Holds the sample entries shown on the list screens and finds the set that belongs to a screen.
 * Each entry pairs a label with the id of its small icon and, where there is one, the id of a
 * thumbnail. The ids carry no folder or extension, since the theme lookup adds both.
 */
#include "ListContents.h"

#include "ScreenTable.h"

namespace {

// Thumbnail ids are written out because they do not follow from the icon ids by one rule: "_small"
// becomes "_thb" in most, "_S" becomes "_B" in others, and "msg_unsupport_file_type_small" goes
// with "msg_unsupport_type_thb". Only the two screens that can switch to thumbnails have them, so
// another screen needs its third column filled before it gets that view.
constexpr ListContent kListContents[] = {
    {SCREEN_MULTIMEDIA, 0, false,
     {{"返回我的多媒体", "gen_back_to_arrw_small", nullptr},
      {"音乐频道", "fm_folder_small", nullptr},
      {"全部", "fm_folder_small", nullptr},
      {"播放列表", "fm_audio_folder_small", nullptr},
      {"最近播放", "fm_audio_folder_small", nullptr},
      {"专辑", "fm_audio_folder_small", nullptr}}},
    // The thumbnails are the large counterparts of the list icons.
    {SCREEN_FILEMANAGER, 0, false,
     {{"内存卡", "fm_memory_card_small", "fm_memory_card_thb"},
      {"未识别文件", "fm_dwnld_folder_small", "fm_dwnld_folder_thb"},
      {"我的文档", "fm_my_doc_folder_small", "fm_my_doc_folder_thb"},
      {"彩信贺卡", "CMCC_MMS_Cards_S", "CMCC_MMS_Cards_B"},
      {"其他", "CMCC_Others_S", "CMCC_Others_B"},
      {"Border", "fm_border_folder_small", "fm_border_folder_thb"}}},
    {SCREEN_MEMORYCARD, 7, false,
     {{"返回我的文件", "gen_back_to_arrw_small", "gen_back_to_arrw_thb"},
      {"123.jpg", "fm_pic_small", "fm_pic_thb"},
      {"童话.mp3", "fm_audio_small", "fm_audio_thb"},
      {"123.amr", "fm_voice_record_small", "fm_voice_record_thb"},
      {"123.rm", "fm_vid_small", "fm_vid_thb"},
      {"123.txt", "msg_receipt_request_small", "msg_receipt_request_thb"},
      {"456.doc", "msg_unsupport_file_type_small", "msg_unsupport_type_thb"}}},
    {SCREEN_MYMEDIA, 0, false,
     {{"我的日志", "fm_invis_link_small", nullptr},
      {"音乐与声音", "fm_audio_folder_small", nullptr},
      {"图片", "fm_pict_folder_small", nullptr},
      {"录像", "fm_vid_folder_small", nullptr},
      {"语音记事", "fm_voice_record_folder_small", nullptr},
      {"搜索", "wap_find_small", nullptr}}},
    {SCREEN_CONTACTS, 4, false,
     {{"123", "ctact_pic_id_thb", nullptr},
      {"456", "ctact_pic_id_thb", nullptr},
      {"789", "sim_apps_std", nullptr},
      {"012", "sim_apps_std", nullptr}}},
    {SCREEN_MESSAGES, 0, false,
     {{"收件箱", "msg_inbox_small", nullptr},
      {"发件箱", "msg_outbox_small", nullptr},
      {"草稿箱", "msg_draft_folder_small", nullptr},
      {"创建信息", "msg_create_msg_small", nullptr},
      {"我的文件夹", "fm_folder_small", nullptr},
      {"模版", "fm_folder_small", nullptr},
      {"邮件", "msg_email_small", nullptr}}},
    {SCREEN_PROFILES, 0, true,
     {{"普通", "pfile_ring_small", nullptr},
      {"振动", "pfile_vib_small", nullptr},
      {"静音", "pfile_silent_small", nullptr},
      {"会议", "pfile_vib_then_ring_small", nullptr},
      {"飞行模式", "pfile_vib_small", nullptr},
      {"睡眠", "pfile_vib_then_ring_small", nullptr},
      {"运动", "pfile_ring_vib_small", nullptr}}},
    {SCREEN_POPUP, 0, false,
     {{"配置表", "gen_accelerator_1_small", nullptr},
      {"主题", "gen_accelerator_2_small", nullptr},
      {"连接", "gen_accelerator_3_small", nullptr},
      {"通话设置", "gen_accelerator_4_small", nullptr},
      {"手机设置", "gen_accelerator_5_small", nullptr}}},
};

} // namespace

const ListContent* ListContentFor(int nScreen)
{
    // Screens such as the main menu and the calculator have no row in the table, so a caller has
    // to be ready for a null result, as DrawGenericScreen is with its own table. A pointer that is
    // found leads into constant data and is not to be freed.
    return ScreenRow(kListContents, nScreen);
}
