<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CheckText</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 (on disk %2)</source>
        <translation>%1（磁盘上是 %2）</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>，%2 %1 个</translation>
    </message>
    <message>
        <source>Pictures in %1: %2</source>
        <translation>%1 中的图片：%2</translation>
    </message>
    <message>
        <source>%1 id</source>
        <translation>%1 个 id</translation>
    </message>
    <message>
        <source>%1 ids</source>
        <translation>%1 个 id</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>标准尺寸</translation>
    </message>
    <message>
        <source>seen on</source>
        <translation>出现在</translation>
    </message>
    <message>
        <source>(none set)</source>
        <translation>（未设置）</translation>
    </message>
    <message>
        <source>%1, shown from %2</source>
        <translation>%1，显示的是 %2</translation>
    </message>
    <message>
        <source>role</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>installed copy</source>
        <translation>用安装的</translation>
    </message>
    <message>
        <source>The program&apos;s pictures under cfg\: all %1 found</source>
        <translation>程序自己的图片 (cfg\)：%1 个全部找到</translation>
    </message>
    <message>
        <source>The program&apos;s pictures under cfg\ and the wallpaper:</source>
        <translation>程序自己的图片 (cfg\) 和壁纸：</translation>
    </message>
    <message>
        <source>There is no image folder %1</source>
        <translation>没有图片文件夹 %1</translation>
    </message>
    <message>
        <source>Every file in %1 is a picture the program loads</source>
        <translation>%1 中的每个文件都是程序载入的图片</translation>
    </message>
    <message>
        <source>the program looks for %1</source>
        <translation>程序找的是 %1</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>是不是 %1？</translation>
    </message>
    <message>
        <source>matches no id</source>
        <translation>不对应任何 id</translation>
    </message>
    <message>
        <source>not a picture; ignored</source>
        <translation>不是图片，忽略</translation>
    </message>
    <message>
        <source>Files in %1 that no id loads:</source>
        <translation>%1 中没有图片 id 用到的文件：</translation>
    </message>
    <message>
        <source>a section the program does not read</source>
        <translation>程序不读的节</translation>
    </message>
    <message>
        <source>unknown section, did you mean [%1]?</source>
        <translation>未知的节，是不是 [%1]？</translation>
    </message>
    <message>
        <source>the program reads this section from %1</source>
        <translation>程序从 %1 读这一节</translation>
    </message>
    <message>
        <source>a key the program does not read</source>
        <translation>程序不读的键</translation>
    </message>
    <message>
        <source>unknown key, did you mean %1?</source>
        <translation>未知的键，是不是 %1？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer; the program reads %2</source>
        <translation>“%1”不是整数，程序读作 %2</translation>
    </message>
    <message>
        <source>Every text fits its box</source>
        <translation>每段文字都放得下</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>%1 px wide in a box of %2 px</source>
        <translation>宽 %1 px，框只有 %2 px</translation>
    </message>
    <message>
        <source>Texts wider than their box, cut off on the handset:</source>
        <translation>比框宽的文字，在手机上会被截断：</translation>
    </message>
    <message>
        <source>Ini folder %1:</source>
        <translation>ini 文件夹 %1：</translation>
    </message>
    <message>
        <source>(the working folder)</source>
        <translation>（工作文件夹）</translation>
    </message>
    <message>
        <source>missing; every key takes the program&apos;s default</source>
        <translation>缺少，每个键都取程序的默认值</translation>
    </message>
    <message>
        <source>%1, every section and key is one the program reads</source>
        <translation>%1，每个节和键程序都读</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>not set; the program uses %1</source>
        <translation>未设置，程序用 %1</translation>
    </message>
    <message>
        <source>%1 in the image folder %2</source>
        <translation>图片文件夹 %2 中 %1 个</translation>
    </message>
    <message>
        <source>%1 in the program&apos;s pictures under cfg\</source>
        <translation>程序自己的图片 (cfg\) 中 %1 个</translation>
    </message>
    <message>
        <source>%1 in the ini folder %2</source>
        <translation>ini 文件夹 %2 中 %1 个</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>没有发现问题。</translation>
    </message>
    <message>
        <source>%1 problem found.</source>
        <translation>发现 %1 个问题。</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>发现 %1 个问题。</translation>
    </message>
    <message>
        <source>%1 problem found (%2).</source>
        <translation>发现 %1 个问题（%2）。</translation>
    </message>
    <message>
        <source>%1 problems found (%2).</source>
        <translation>发现 %1 个问题（%2）。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>lacks %1</source>
        <translation>缺 %1</translation>
    </message>
    <message>
        <source>wrong size %1</source>
        <translation>尺寸不对 %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>print this help and exit</source>
        <translation>显示本帮助后退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本号后退出</translation>
    </message>
    <message>
        <source>an empty argument</source>
        <translation>参数为空</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 需要一个值：%2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>usage: </source>
        <translation>用法：</translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>before</source>
        <translation>修改前</translation>
    </message>
    <message>
        <source>after</source>
        <translation>修改后</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>after shown</source>
        <translation>显示修改后</translation>
    </message>
    <message>
        <source>onion</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>没有找到</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>没有</translation>
    </message>
    <message>
        <source>none</source>
        <translation>没有</translation>
    </message>
    <message>
        <source>Pictures whose files differ</source>
        <translation>文件不同的图片</translation>
    </message>
    <message>
        <source>drawn in</source>
        <translation>画在</translation>
    </message>
    <message>
        <source>Ini values that differ</source>
        <translation>不同的 ini 值</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>section</source>
        <translation>节</translation>
    </message>
    <message>
        <source>key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>en</source>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>Theme differences</source>
        <translation>主题差异</translation>
    </message>
    <message>
        <source>Changed beyond the limits.</source>
        <translation>有超出限度的变化。</translation>
    </message>
    <message>
        <source>No change beyond the limits.</source>
        <translation>没有超出限度的变化。</translation>
    </message>
</context>
<context>
    <name>ThemeCheck</name>
    <message>
        <source>missing</source>
        <translation>缺少</translation>
    </message>
    <message>
        <source>undecodable</source>
        <translation>无法解码</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>部分损坏</translation>
    </message>
    <message>
        <source>wrong size</source>
        <translation>尺寸不对</translation>
    </message>
    <message>
        <source>only in default_icons</source>
        <translation>只在 default_icons</translation>
    </message>
    <message>
        <source>found by letter case</source>
        <translation>大小写不同</translation>
    </message>
    <message>
        <source>found</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>multimedia</source>
        <translation>多媒体</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM 收音机</translation>
    </message>
    <message>
        <source>music player</source>
        <translation>音乐播放器</translation>
    </message>
    <message>
        <source>my media</source>
        <translation>我的媒体</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>tools popup</source>
        <translation>工具弹出菜单</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>文件管理器</translation>
    </message>
    <message>
        <source>memory card</source>
        <translation>存储卡</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>情景模式</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>create message</source>
        <translation>写信息</translation>
    </message>
    <message>
        <source>start-up layout</source>
        <translation>启动时的布局</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>every screen but idle</source>
        <translation>待机以外的所有屏幕</translation>
    </message>
    <message>
        <source>when pressed</source>
        <translation>按下时</translation>
    </message>
    <message>
        <source>phone body, drawn over the display</source>
        <translation>手机外壳，画在显示屏上面</translation>
    </message>
    <message>
        <source>idle screen overlay</source>
        <translation>待机屏幕的叠加图</translation>
    </message>
    <message>
        <source>default wallpaper</source>
        <translation>默认壁纸</translation>
    </message>
    <message>
        <source>backdrop behind the tools popup</source>
        <translation>工具弹出菜单后面的背景</translation>
    </message>
    <message>
        <source>backdrop behind each thumbnail</source>
        <translation>每个缩略图后面的底图</translation>
    </message>
    <message>
        <source>music key of the body, pressed</source>
        <translation>外壳上的音乐键，按下</translation>
    </message>
    <message>
        <source>change-view key of the body, pressed</source>
        <translation>外壳上的切换视图键，按下</translation>
    </message>
    <message>
        <source>decodes only partly, the rest is transparent</source>
        <translation>只能解码一部分，其余透明</translation>
    </message>
    <message>
        <source>uses colours the file does not define, drawn black</source>
        <translation>用到文件里没有定义的颜色，画成黑色</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8（带 BOM）</translation>
    </message>
    <message>
        <source>does not decode</source>
        <translation>无法解码</translation>
    </message>
    <message>
        <source>too large (%1 MB, the limit is %2 MB)</source>
        <translation>太大（%1 MB，上限 %2 MB）</translation>
    </message>
    <message>
        <source>unknown section</source>
        <translation>未知的节</translation>
    </message>
    <message>
        <source>section of the other file</source>
        <translation>另一个文件的节</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>未知的键</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>不是整数</translation>
    </message>
</context>
<context>
    <name>ThemeReplace</name>
    <message>
        <source>&quot;%1&quot; is not a picture the preview can show (PNG, GIF, BMP or JPEG)</source>
        <translation>“%1”不是预览能显示的图片（PNG、GIF、BMP 或 JPEG）</translation>
    </message>
    <message>
        <source>no image folder to put &quot;%1&quot; in</source>
        <translation>没有可以放“%1”的图片文件夹</translation>
    </message>
    <message>
        <source>cannot stretch &quot;%1&quot;</source>
        <translation>无法拉伸“%1”</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1</source>
        <translation>无法建立备份文件夹 %1</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>无法保留“%1”的副本：%2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>cannot write the journal in %1</source>
        <translation>无法在 %1 中写入记录</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now %2 stretched to %3x%4</source>
        <translation>“%1”现在是 %2，已拉伸为 %3x%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now %2</source>
        <translation>“%1”现在是 %2</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>没有可撤消的替换</translation>
    </message>
    <message>
        <source>cannot remove &quot;%1&quot;</source>
        <translation>无法删除“%1”</translation>
    </message>
    <message>
        <source>cannot restore &quot;%1&quot;: %2</source>
        <translation>无法恢复“%1”：%2</translation>
    </message>
    <message>
        <source>undid replace %1</source>
        <translation>已撤消第 %1 次替换</translation>
    </message>
</context>
<context>
    <name>orvanta</name>
    <message>
        <source>work in DIR: its cfg\cfg.ini names the theme, its cfg\ holds the phone pictures
(default: the folder the program is started in)</source>
        <translation>在 DIR 中工作：它的 cfg\cfg.ini 指定主题，它的 cfg\ 存放手机图片
（默认：启动程序时所在的文件夹）</translation>
    </message>
    <message>
        <source>a document to open (the document holds nothing); a folder given alone, as a
file manager&apos;s &quot;Open With&quot; passes it, is the working folder</source>
        <translation>要打开的文档（文档不含任何内容）；单独给出的文件夹（文件管理器的
“打开方式”就这样传入）作为工作文件夹</translation>
    </message>
    <message>
        <source>Previews a phone theme: the handset&apos;s screens drawn with it, operated with mouse and keys.</source>
        <translation>预览手机主题：用它画出手机的各个屏幕，可用鼠标和按键操作。</translation>
    </message>
    <message>
        <source>The paths chosen in the command pane are kept in cfg\cfg.ini of the working folder.
exit status: 0 the window was closed; 1 no window could be opened (no display), the working
folder or FILE could not be opened; 2 bad usage
</source>
        <translation>命令窗格中选择的路径保存在工作文件夹的 cfg\cfg.ini 中。
退出状态：0 窗口已关闭；1 无法打开窗口（没有显示器）、无法打开工作文件夹或 FILE；
2 用法错误
</translation>
    </message>
    <message>
        <source>--help and --version are answered before the window opens</source>
        <translation>--help 和 --version 在窗口打开之前回答</translation>
    </message>
    <message>
        <source>no window can be opened here: no display is reachable (DISPLAY or WAYLAND_DISPLAY);
orvanta-render draws the preview without one</source>
        <translation>这里无法打开窗口：连不上显示器（DISPLAY 或 WAYLAND_DISPLAY）；
orvanta-render 不用窗口也能画出预览</translation>
    </message>
    <message>
        <source>orvanta --help explains every option.</source>
        <translation>orvanta --help 说明每个选项。</translation>
    </message>
</context>
<context>
    <name>orvanta-render</name>
    <message>
        <source>  move X Y       the pointer moves to X, Y (pane pixels; the display is 72,122 to 312,442)
  down X Y       the left button goes down at X, Y
  up X Y         the left button comes up at X, Y
  dblclick X Y   the second press of a double-click
  click X Y      down then up
  key NAME       a key goes down; NAME, in any letter case: %1
  keyup NAME     the key comes up
  keyflags 0xHHHH  a raw keystroke flags word; bit 0x8000 makes it a release
  wheel DELTA    one step: above 0 of the signal picture (0 to 5), else of the battery (0 to 3)
  shot FILE.png  write the pane as it is now
Blank lines and lines starting with # are skipped; after each event the pending repaint is painted.
</source>
        <translation>  move X Y       指针移到 X, Y（窗格像素；显示屏是 72,122 到 312,442）
  down X Y       左键在 X, Y 按下
  up X Y         左键在 X, Y 松开
  dblclick X Y   双击的第二次按下
  click X Y      按下再松开
  key NAME       按下一个键；NAME 不分大小写：%1
  keyup NAME     松开这个键
  keyflags 0xHHHH  原始的按键标志字；带 0x8000 位时是松开
  wheel DELTA    滚动一步：大于 0 时调信号图片（0 到 5），否则调电池图片（0 到 3）
  shot FILE.png  把窗格现在的样子写出来
空行和以 # 开头的行跳过；每个事件之后，把等待中的重绘画出来。
</translation>
    </message>
    <message>
        <source>line %1: malformed event &quot;%2&quot;</source>
        <translation>第 %1 行：事件格式不对“%2”</translation>
    </message>
    <message>
        <source>work in DIR as the desktop program does when started there: its
cfg\cfg.ini names the theme (default: the current folder); nothing is
written there</source>
        <translation>像桌面程序在 DIR 中启动时那样在 DIR 中工作：它的 cfg\cfg.ini
指定主题（默认：当前文件夹）；不会往那里写任何东西</translation>
    </message>
    <message>
        <source>start on screen S: a number or a name below, in any letter case, with or
without SCREEN_ (default: the idle screen)</source>
        <translation>从屏幕 S 开始：下面的编号或名称，不分大小写，可带可不带
SCREEN_（默认：待机屏幕）</translation>
    </message>
    <message>
        <source>start with the option menu open</source>
        <translation>开始时打开选项菜单</translation>
    </message>
    <message>
        <source>start with the thumbnail view on (the file manager and the memory
card show it)</source>
        <translation>开始时打开缩略图（文件管理器和存储卡显示它）</translation>
    </message>
    <message>
        <source>replay the event script FILE after the first paint (- reads standard
input); the lines it may hold are below</source>
        <translation>第一次绘制后重放事件脚本 FILE（- 读标准输入）；
它可以包含的行见下</translation>
    </message>
    <message>
        <source>write the pane after the last event as a PNG</source>
        <translation>最后一个事件之后把窗格写成 PNG</translation>
    </message>
    <message>
        <source>print the view&apos;s state after the last event as one JSON object</source>
        <translation>最后一个事件之后把视图的状态输出为一个 JSON 对象</translation>
    </message>
    <message>
        <source>print each theme picture the last paint looked up: its id, a tab, and
the file that loaded, or - when none did</source>
        <translation>输出最后一次绘制查找的每个主题图片：它的 id、一个制表符，
以及载入的文件，没有载入时是 -</translation>
    </message>
    <message>
        <source>the pane&apos;s width and height, 1 to 8192 pixels each (default: the phone
body and the path labels)</source>
        <translation>窗格的宽和高，各 1 到 8192 像素（默认：手机外壳和路径标签）</translation>
    </message>
    <message>
        <source>read every picture and ini file from disk at each use (same pixels)</source>
        <translation>每次使用都从磁盘读图片和 ini 文件（像素不变）</translation>
    </message>
    <message>
        <source>write every screen, with and without its option menu, as one
labelled grid of display-sized tiles</source>
        <translation>把每个屏幕（带和不带选项菜单）写成一张带标签的网格图，
每格是显示屏大小</translation>
    </message>
    <message>
        <source>print the elements covering pane point (X, Y), topmost first, one a line:
picture ID FILE L,T,R,B / text TEXT FONT_SECTION L,T,R,B / fill #RRGGBB - L,T,R,B</source>
        <translation>输出盖住窗格点 (X, Y) 的元素，最上面的在前，每行一个：
picture ID FILE L,T,R,B / text TEXT FONT_SECTION L,T,R,B / fill #RRGGBB - L,T,R,B</translation>
    </message>
    <message>
        <source>print every element of the last paint in drawing order as one JSON array</source>
        <translation>按绘制顺序把最后一次绘制的每个元素输出为一个 JSON 数组</translation>
    </message>
    <message>
        <source>hatch missing and default_icons\ pictures over the display (also in
--contact-sheet)</source>
        <translation>在显示屏上给缺失的图片和 default_icons\ 图片画斜线
（--contact-sheet 中也画）</translation>
    </message>
    <message>
        <source>screens:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>Draws the desktop program&apos;s preview without a window and writes what the pane shows.</source>
        <translation>不用窗口画出桌面程序的预览，并写出窗格显示的内容。</translation>
    </message>
    <message>
        <source>event script lines (--events), one event a line:</source>
        <translation>事件脚本的行（--events），每行一个事件：</translation>
    </message>
    <message>
        <source>--out, --events and shot files are named from the folder the program was started in, not from -C.
exit status: 0 done; 1 an output could not be written; 2 a bad argument, an unreadable events
file or a malformed event line (nothing is written then)
</source>
        <translation>--out、--events 和 shot 的文件相对于启动程序时所在的文件夹，而不是 -C。
退出状态：0 完成；1 有输出无法写入；2 参数错误、事件文件无法读取或事件行格式不对
（这时什么也不写）
</translation>
    </message>
    <message>
        <source>--at: &quot;%1&quot; is not X,Y</source>
        <translation>--at：“%1”不是 X,Y</translation>
    </message>
    <message>
        <source>--screen: no screen &quot;%1&quot; (0 to 14 or a name such as MAINMENU)</source>
        <translation>--screen：没有屏幕“%1”（0 到 14，或 MAINMENU 这样的名称）</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT (1 to %2)</source>
        <translation>--size：“%1”不是 宽x高（1 到 %2）</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>无法写入“%1”</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>cannot read events from standard input</source>
        <translation>无法从标准输入读取事件</translation>
    </message>
    <message>
        <source>cannot read events file &quot;%1&quot;</source>
        <translation>无法读取事件文件“%1”</translation>
    </message>
    <message>
        <source>orvanta-render --help explains every option.</source>
        <translation>orvanta-render --help 说明每个选项。</translation>
    </message>
    <message>
        <source>events from standard input, %1</source>
        <translation>标准输入的事件，%1</translation>
    </message>
    <message>
        <source>events &quot;%1&quot;, %2</source>
        <translation>事件文件“%1”，%2</translation>
    </message>
    <message>
        <source>-C: no folder &quot;%1&quot;</source>
        <translation>-C：没有文件夹“%1”</translation>
    </message>
    <message>
        <source>-C: cannot enter &quot;%1&quot;</source>
        <translation>-C：无法进入“%1”</translation>
    </message>
</context>
<context>
    <name>orvanta-theme</name>
    <message>
        <source>the working folder whose cfg\cfg.ini names the theme (default: the current folder)</source>
        <translation>工作文件夹，它的 cfg\cfg.ini 指定主题（默认：当前文件夹）</translation>
    </message>
    <message>
        <source>check this image folder instead of the one cfg\cfg.ini names</source>
        <translation>检查这个图片文件夹，而不是 cfg\cfg.ini 指定的那个</translation>
    </message>
    <message>
        <source>check the common.ini and mainmenu.ini of this folder instead</source>
        <translation>改为检查这个文件夹中的 common.ini 和 mainmenu.ini</translation>
    </message>
    <message>
        <source>print one JSON object instead of the tables</source>
        <translation>输出一个 JSON 对象而不是表格</translation>
    </message>
    <message>
        <source>list every picture, also those that are fine</source>
        <translation>列出每个图片，没有问题的也列出</translation>
    </message>
    <message>
        <source>count warnings (texts that do not fit) as problems</source>
        <translation>把警告（放不下的文字）算作问题</translation>
    </message>
    <message>
        <source>Reports what a theme lacks or has wrong, as the program&apos;s own lookup finds it</source>
        <translation>按程序自己的查找方式，报告主题缺少什么、哪里不对</translation>
    </message>
    <message>
        <source>  exit status: 0 nothing missing or broken (notes and warnings aside); 1 something is,
  or the report cannot be written; 2 bad usage or a folder named here that does not exist
</source>
        <translation>  退出状态：0 没有缺少或损坏的（提示和警告不算）；1 有，或报告无法写入；
  2 用法错误，或这里指定的文件夹不存在
</translation>
    </message>
    <message>
        <source>no folder &quot;%1&quot;</source>
        <translation>没有文件夹“%1”</translation>
    </message>
    <message>
        <source>cannot enter &quot;%1&quot;</source>
        <translation>无法进入“%1”</translation>
    </message>
    <message>
        <source>cannot write the report</source>
        <translation>无法写入报告</translation>
    </message>
    <message>
        <source>the folder to write: one PNG a contact-sheet variant, named by the screen&apos;s number
and name and the state (01-main-menu.png, 01-main-menu-menu.png,
08-file-manager-thumbnails.png, ...), and manifest.json</source>
        <translation>要写入的文件夹：每种总览图变体一个 PNG，按屏幕的编号、名称和状态命名
（01-main-menu.png、01-main-menu-menu.png、
08-file-manager-thumbnails.png……），以及 manifest.json</translation>
    </message>
    <message>
        <source>compare A with this snapshot instead of with B (the snapshot is the before)</source>
        <translation>把 A 和这个快照比较，而不是和 B（快照是修改前）</translation>
    </message>
    <message>
        <source>0..1: how far a pixel&apos;s colour may move and still count as the same, as a fraction
of the largest YIQ distance (pixelmatch&apos;s measure); default 0, any change</source>
        <translation>0..1：像素颜色变化多少仍算相同，按最大 YIQ 距离的比例
（pixelmatch 的度量）；默认 0，任何变化都算</translation>
    </message>
    <message>
        <source>changed pixels a variant may have and still pass; default 0</source>
        <translation>一个变体最多可以有多少变化的像素仍算通过；默认 0</translation>
    </message>
    <message>
        <source>write the before, after and difference pictures and DIR/index.html</source>
        <translation>写出修改前、修改后和差异图片，以及 DIR/index.html</translation>
    </message>
    <message>
        <source>print one JSON object instead of the lines</source>
        <translation>输出一个 JSON 对象而不是文字行</translation>
    </message>
    <message>
        <source>working folders, each with its cfg\cfg.ini and theme; A is the before</source>
        <translation>工作文件夹，各有自己的 cfg\cfg.ini 和主题；A 是修改前</translation>
    </message>
    <message>
        <source>write every variant of the contact sheet as a PNG, with a manifest of the theme&apos;s files</source>
        <translation>把总览图的每种变体写成 PNG，并附上主题文件的清单</translation>
    </message>
    <message>
        <source>  exit status: 0 written; 1 cannot write; 2 bad usage or no such folder
</source>
        <translation>  退出状态：0 已写入；1 无法写入；2 用法错误或没有这个文件夹
</translation>
    </message>
    <message>
        <source>compare two themes, or a theme with a snapshot: the pixels of every variant, the
picture files and the ini values</source>
        <translation>比较两个主题，或一个主题和一个快照：每种变体的像素、图片文件和 ini 值</translation>
    </message>
    <message>
        <source>  exit status: 0 nothing changed beyond the limits; 1 something did, or the report cannot be
  written; 2 bad usage or a folder or snapshot that cannot be read
</source>
        <translation>  退出状态：0 没有超出限度的变化；1 有，或报告无法写入；
  2 用法错误，或文件夹或快照无法读取
</translation>
    </message>
    <message>
        <source>--out SNAPDIR is needed</source>
        <translation>需要 --out SNAPDIR</translation>
    </message>
    <message>
        <source>--threshold takes a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--threshold 要的是 0 到 1 的数，不是“%1”</translation>
    </message>
    <message>
        <source>--max-diff-pixels takes a count of pixels, not &quot;%1&quot;</source>
        <translation>--max-diff-pixels 要的是像素个数，不是“%1”</translation>
    </message>
    <message>
        <source>two folders are needed, A and B</source>
        <translation>需要两个文件夹，A 和 B</translation>
    </message>
    <message>
        <source>one folder is needed with --against</source>
        <translation>用 --against 时需要一个文件夹</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>（没有找到）</translation>
    </message>
    <message>
        <source>(absent)</source>
        <translation>（没有）</translation>
    </message>
    <message>
        <source>only in the second theme</source>
        <translation>只在第二个主题中</translation>
    </message>
    <message>
        <source>only in the first theme</source>
        <translation>只在第一个主题中</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>%1 pixels changed in %2 x %3 at %4, %5</source>
        <translation>%1 个像素有变化，范围 %2 x %3，位于 %4, %5</translation>
    </message>
    <message>
        <source>%1 (within the limits)</source>
        <translation>%1（在限度以内）</translation>
    </message>
    <message>
        <source>Pictures whose files differ:</source>
        <translation>文件不同的图片：</translation>
    </message>
    <message>
        <source>Ini values that differ:</source>
        <translation>不同的 ini 值：</translation>
    </message>
    <message>
        <source>Changed.</source>
        <translation>有变化。</translation>
    </message>
    <message>
        <source>No change beyond the limits.</source>
        <translation>没有超出限度的变化。</translation>
    </message>
    <message>
        <source>stretch a picture of another size to the size the picture table gives</source>
        <translation>把尺寸不同的图片拉伸到图片表给出的尺寸</translation>
    </message>
    <message>
        <source>the picture id, as the theme check and the inspector name it</source>
        <translation>图片 id，与主题检查和元素检查中的名称相同</translation>
    </message>
    <message>
        <source>a PNG, GIF, BMP or JPEG picture, named from the folder the tool was started in</source>
        <translation>PNG、GIF、BMP 或 JPEG 图片，相对于启动工具时所在的文件夹</translation>
    </message>
    <message>
        <source>  every file replaced is kept in orvanta-backup\ in the working folder, with a journal;
  exit status: 0 done; 1 refused or failed, with a message; 2 bad usage
</source>
        <translation>  每个被替换的文件都保留在工作文件夹的 orvanta-backup\ 中，并有记录；
  退出状态：0 完成；1 被拒绝或失败，并给出消息；2 用法错误
</translation>
    </message>
    <message>
        <source>-C: no folder &quot;%1&quot;</source>
        <translation>-C：没有文件夹“%1”</translation>
    </message>
    <message>
        <source>put FILE into the theme as picture ID, moving aside every file of that id the
lookup would find first</source>
        <translation>把 FILE 作为图片 ID 放进主题，并把查找时会先找到的
该 id 的每个文件移开</translation>
    </message>
    <message>
        <source>undo the latest replace, putting back the files it replaced</source>
        <translation>撤消最近一次替换，放回被它替换的文件</translation>
    </message>
    <message>
        <source>the program draws no picture &quot;%1&quot;</source>
        <translation>程序不画图片“%1”</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;</source>
        <translation>无法建立“%1”</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>无法写入“%1”</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>no snapshot folder &quot;%1&quot;</source>
        <translation>没有快照文件夹“%1”</translation>
    </message>
    <message>
        <source>no %1 in &quot;%2&quot;</source>
        <translation>“%2”中没有 %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a snapshot manifest</source>
        <translation>“%1”不是快照清单</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lists a variant without a plain name</source>
        <translation>“%1”列出的变体没有简单的文件名</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法建立文件夹 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the folder to write; an existing one keeps the files it has that are not written</source>
        <translation>要写入的文件夹；已有的文件夹保留其中没有被写入的文件</translation>
    </message>
    <message>
        <source>orvanta-theme --help explains every command.</source>
        <translation>orvanta-theme --help 说明每个命令。</translation>
    </message>
    <message>
        <source>Writes a complete working folder with the sample theme into DIR: the program&apos;s
pictures and cfg.ini under cfg\, the theme under icons\ and ini\, the
placeholders under default_icons\</source>
        <translation>在 DIR 中写入一个带示例主题的完整工作文件夹：程序自己的图片和
cfg.ini 在 cfg\ 下，主题在 icons\ 和 ini\ 下，占位图片在 default_icons\ 下</translation>
    </message>
    <message>
        <source>Writes a starter working folder into DIR: every picture as a labelled placeholder
at its standard size under icons\, the ini files at their defaults under ini\,
the program&apos;s pictures and cfg.ini under cfg\, the placeholders under
default_icons\, and pictures.txt, the list of all pictures with their sizes and screens</source>
        <translation>在 DIR 中写入一个起步用的工作文件夹：每个图片都是标准尺寸的带标签占位图，
在 icons\ 下；ini 文件取默认值，在 ini\ 下；程序自己的图片和 cfg.ini 在 cfg\ 下；
占位图片在 default_icons\ 下；还有 pictures.txt，列出所有图片及其尺寸和屏幕</translation>
    </message>
    <message>
        <source>sample and template fill an existing DIR without deleting anything else in it, each file
written whole or not at all; their exit status: 0 done, 1 DIR cannot be written, 2 bad usage
</source>
        <translation>sample 和 template 往已有的 DIR 中写入，不删除其中别的东西，每个文件要么完整写入，
要么不写；它们的退出状态：0 完成，1 DIR 无法写入，2 用法错误
</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>没有给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
</context>
</TS>
