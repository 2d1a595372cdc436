<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于 Orvanta</source>
        <translation>About Orvanta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CElementInspector</name>
    <message>
        <source>找到</source>
        <translation>found</translation>
    </message>
    <message>
        <source>大小写不同</source>
        <translation>other letter case</translation>
    </message>
    <message>
        <source>default_icons\ 占位</source>
        <translation>default_icons\ stand-in</translation>
    </message>
    <message>
        <source>缺失</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>无法解码</source>
        <translation>undecodable</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>Replace Picture</translation>
    </message>
    <message>
        <source>图片为 %1，图片表中的尺寸为 %2。</source>
        <translation>The picture is %1; the picture table gives %2.</translation>
    </message>
    <message>
        <source>缩放到 %1</source>
        <translation>Scale to %1</translation>
    </message>
    <message>
        <source>保持原样</source>
        <translation>Keep as it is</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Found as</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>表中尺寸</source>
        <translation>Table size</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>矩形 %1</source>
        <translation>rectangle %1</translation>
    </message>
    <message>
        <source>  尺寸 %1</source>
        <translation>  size %1</translation>
    </message>
    <message>
        <source>  表中 %1</source>
        <translation>  in the table %1</translation>
    </message>
    <message>
        <source>文字 “%1”  字体 %2  %3</source>
        <translation>text “%1”  font %2  %3</translation>
    </message>
    <message>
        <source>填充 %1  %2</source>
        <translation>fill %1  %2</translation>
    </message>
    <message>
        <source>X = %1 Y = %2  (没有元素)</source>
        <translation>X = %1 Y = %2  (no element)</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Show in Folder</translation>
    </message>
    <message>
        <source>复制 ID</source>
        <translation>Copy ID</translation>
    </message>
    <message>
        <source>替换图片...</source>
        <translation>Replace Picture...</translation>
    </message>
    <message>
        <source>图片 (*.png *.gif *.bmp *.jpg *.jpeg)</source>
        <translation>Pictures (*.png *.gif *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>未替换：此处没有主题图片。</source>
        <translation>Not replaced: there is no theme picture here.</translation>
    </message>
    <message>
        <source>未替换：“%1”不是可显示的图片（PNG、GIF、BMP 或 JPEG）。</source>
        <translation>Not replaced: “%1” is not a picture that can be shown (PNG, GIF, BMP or JPEG).</translation>
    </message>
    <message>
        <source>未替换。</source>
        <translation>Not replaced.</translation>
    </message>
    <message>
        <source>未替换：</source>
        <translation>Not replaced: </translation>
    </message>
    <message>
        <source>未撤消：</source>
        <translation>Not undone: </translation>
    </message>
    <message>
        <source>图片</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>fill</translation>
    </message>
</context>
<context>
    <name>CLumvexApp</name>
    <message>
        <source>打开主题文件夹</source>
        <translation>Open Theme Folder</translation>
    </message>
    <message>
        <source>没有文件夹 %1</source>
        <translation>There is no folder %1</translation>
    </message>
    <message>
        <source>无法进入文件夹 %1</source>
        <translation>Cannot enter the folder %1</translation>
    </message>
    <message>
        <source>主题文件夹：%1</source>
        <translation>Theme folder: %1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开文档失败。</source>
        <translation>Opening the document failed.</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>保存文档失败。</source>
        <translation>Saving the document failed.</translation>
    </message>
    <message>
        <source>打印失败。</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>已把预览窗格打印到 %1</source>
        <translation>Printed the preview pane to %1</translation>
    </message>
    <message>
        <source>没能打印到 %1</source>
        <translation>Could not print to %1</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>最近的主题文件夹</source>
        <translation>Recent Theme Folders</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>CMyFormView</name>
    <message>
        <source>图标路径</source>
        <translation>Icon folder</translation>
    </message>
    <message>
        <source>ini路径</source>
        <translation>Ini folder</translation>
    </message>
    <message>
        <source>桌面路径</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>更改桌面壁纸</source>
        <translation>Change wallpaper</translation>
    </message>
    <message>
        <source>壁纸只能用“复位所有”或在 cfg\cfg.ini 里更改。</source>
        <translation>The wallpaper changes only with &quot;Reset all&quot; or in cfg\cfg.ini.</translation>
    </message>
    <message>
        <source>复位所有</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>把图标路径、ini路径和桌面壁纸都恢复为默认值（icons\、ini\、cfg\e2.jpg）？</source>
        <translation>Set the icon folder, the ini folder and the wallpaper back to their defaults (icons\, ini\, cfg\e2.jpg)?</translation>
    </message>
    <message>
        <source>ini文件路径</source>
        <translation>Ini folder</translation>
    </message>
</context>
<context>
    <name>CPreviewTools</name>
    <message>
        <source>预览的缩放倍数（Ctrl+滚轮缩放）</source>
        <translation>Zoom of the preview (Ctrl+wheel zooms)</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>没能保存预览：无法写入 %1</source>
        <translation>The preview was not saved: cannot write %1</translation>
    </message>
    <message>
        <source>已把显示屏（240 x 320）保存到 %1</source>
        <translation>Saved the display (240 x 320) to %1</translation>
    </message>
    <message>
        <source>已把预览窗格保存到 %1</source>
        <translation>Saved the preview pane to %1</translation>
    </message>
    <message>
        <source>已把预览窗格（%1 x %2）复制到剪贴板</source>
        <translation>Copied the preview pane (%1 x %2) to the clipboard</translation>
    </message>
    <message>
        <source>没能导出所有屏幕：无法写入 %1</source>
        <translation>The screens were not exported: cannot write %1</translation>
    </message>
    <message>
        <source>已把所有屏幕导出到 %1</source>
        <translation>Exported every screen to %1</translation>
    </message>
    <message>
        <source>整个预览窗格 (*.png)</source>
        <translation>Whole preview pane (*.png)</translation>
    </message>
    <message>
        <source>只有显示屏 240 x 320 (*.png)</source>
        <translation>Display only, 240 x 320 (*.png)</translation>
    </message>
    <message>
        <source>保存预览</source>
        <translation>Save Preview</translation>
    </message>
    <message>
        <source>保存预览失败。</source>
        <translation>Saving the preview failed.</translation>
    </message>
    <message>
        <source>导出所有屏幕</source>
        <translation>Export All Screens</translation>
    </message>
    <message>
        <source>导出所有屏幕失败。</source>
        <translation>Exporting the screens failed.</translation>
    </message>
</context>
<context>
    <name>CScreenPicker</name>
    <message>
        <source>屏幕(&amp;R)</source>
        <translation>Sc&amp;reen</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>CThemeCheckPanel</name>
    <message>
        <source>缺少</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>无法解码</source>
        <translation>undecodable</translation>
    </message>
    <message>
        <source>尺寸不对</source>
        <translation>wrong size</translation>
    </message>
    <message>
        <source>只在 default_icons</source>
        <translation>only in default_icons</translation>
    </message>
    <message>
        <source>大小写不同</source>
        <translation>letter case differs</translation>
    </message>
    <message>
        <source>已找到</source>
        <translation>found</translation>
    </message>
    <message>
        <source>标准尺寸 %1</source>
        <translation>standard size %1</translation>
    </message>
    <message>
        <source>%1  %2，标准 %3</source>
        <translation>%1  %2, standard %3</translation>
    </message>
    <message>
        <source>程序找的是 %1</source>
        <translation>the program looks for %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>是不是 %1？</source>
        <translation>%1 meant?</translation>
    </message>
    <message>
        <source>“%1”不是整数，读作 %2</source>
        <translation>“%1” is not an integer, read as %2</translation>
    </message>
    <message>
        <source>程序从 %1 读这一节</source>
        <translation>the program reads this section from %1</translation>
    </message>
    <message>
        <source>程序不读</source>
        <translation>the program does not read it</translation>
    </message>
    <message>
        <source>主题检查</source>
        <translation>Theme Check</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>完整</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>缺 %1，尺寸不对 %2</source>
        <translation>%1 missing, %2 of wrong size</translation>
    </message>
    <message>
        <source>启动时的布局</source>
        <translation>Layout at start</translation>
    </message>
    <message>
        <source>没有图片 id 用到的文件</source>
        <translation>Files no picture id uses</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>unused</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>ignored</translation>
    </message>
    <message>
        <source>  第 %1 行 [%2] %3</source>
        <translation>  line %1 [%2] %3</translation>
    </message>
    <message>
        <source>部分损坏</source>
        <translation>Partly damaged</translation>
    </message>
    <message>
        <source>未定制</source>
        <translation>Not customised</translation>
    </message>
    <message>
        <source>程序自己的图片 (工作文件夹的 cfg\)</source>
        <translation>The program&apos;s own pictures (cfg\ of the working folder)</translation>
    </message>
    <message>
        <source>用安装的</source>
        <translation>Installed copy used</translation>
    </message>
    <message>
        <source>ini 文件夹 %1</source>
        <translation>ini folder %1</translation>
    </message>
    <message>
        <source>没有问题</source>
        <translation>no problems</translation>
    </message>
    <message>
        <source>1 个问题</source>
        <translation>1 problem</translation>
    </message>
    <message>
        <source>%1 个问题</source>
        <translation>%1 problems</translation>
    </message>
    <message>
        <source>1 个警告</source>
        <translation>1 warning</translation>
    </message>
    <message>
        <source>%1 个警告</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>1 个提示</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 个提示</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>图片文件夹 %1：%2</source>
        <translation>Image folder %1: %2</translation>
    </message>
    <message>
        <source>ini 文件夹 %1：%2</source>
        <translation>ini folder %1: %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>程序自己的图片 (cfg\)：%1</source>
        <translation>the program&apos;s own pictures (cfg\): %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>未设</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>程序用 %1</source>
        <translation>the program uses %1</translation>
    </message>
    <message>
        <source>放不下</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <source>%1：[%2] %3 px，宽 %4 px，框宽 %5 px</source>
        <translation>%1: [%2] %3 px, %4 px wide, box %5 px wide</translation>
    </message>
</context>
<context>
    <name>CThemeComparison</name>
    <message>
        <source>与主题比较</source>
        <translation>Compare with Theme</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>与参考主题不同的像素：%1</source>
        <translation>Pixels differing from the reference theme: %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>关于 Orvanta(&amp;A)...</source>
        <translation>&amp;About Orvanta...</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>前一窗格</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>保存预览...</source>
        <translation>Save Preview...</translation>
    </message>
    <message>
        <source>复制预览</source>
        <translation>Copy Preview</translation>
    </message>
    <message>
        <source>导出所有屏幕...</source>
        <translation>Export All Screens...</translation>
    </message>
    <message>
        <source>主题检查</source>
        <translation>Theme Check</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>打开主题文件夹(&amp;T)...</source>
        <translation>Open &amp;Theme Folder...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>滚动</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>建立新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>打开一个现有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存
另存为</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>改变打印机及打印选项
打印设置</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>显示整页
打印预览</source>
        <translation>Display full pages
Print Preview</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上
复制</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上
剪切</source>
        <translation>Cut the selection and put it on the Clipboard
Cut</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation>Insert Clipboard contents
Paste</translation>
    </message>
    <message>
        <source>撤消最后一步操作
撤消</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权
关于</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>切换到下一个窗格
下一窗格</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>切换回前一个窗格
前一窗格</source>
        <translation>Switch back to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
显隐工具栏</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
显隐状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>把预览窗格保存为 PNG 图片
保存预览</source>
        <translation>Save the preview pane as a PNG picture
Save Preview</translation>
    </message>
    <message>
        <source>把预览窗格作为图片复制到剪贴板上
复制预览</source>
        <translation>Copy the preview pane to the Clipboard as a picture
Copy Preview</translation>
    </message>
    <message>
        <source>把所有屏幕画在一张 PNG 图片里
导出所有屏幕</source>
        <translation>Draw every screen into one PNG picture
Export All Screens</translation>
    </message>
    <message>
        <source>显示或隐藏主题检查面板
主题检查</source>
        <translation>Show or hide the theme check panel
Theme Check</translation>
    </message>
    <message>
        <source>放大预览
放大</source>
        <translation>Zoom the preview in
Zoom In</translation>
    </message>
    <message>
        <source>缩小预览
缩小</source>
        <translation>Zoom the preview out
Zoom Out</translation>
    </message>
    <message>
        <source>按原始大小显示预览
原始大小</source>
        <translation>Show the preview at its actual size
Actual Size</translation>
    </message>
    <message>
        <source>按原始大小显示预览
1x</source>
        <translation>Show the preview at its actual size
1x</translation>
    </message>
    <message>
        <source>放大到两倍
2x</source>
        <translation>Zoom to twice the size
2x</translation>
    </message>
    <message>
        <source>放大到三倍
3x</source>
        <translation>Zoom to three times the size
3x</translation>
    </message>
    <message>
        <source>放大到四倍
4x</source>
        <translation>Zoom to four times the size
4x</translation>
    </message>
    <message>
        <source>把手机按窗口能容下的最大倍数显示
适合窗口</source>
        <translation>Show the phone at the largest zoom the window holds
Fit to Window</translation>
    </message>
    <message>
        <source>选择主题的工作文件夹，在那里重新开始预览
打开主题文件夹</source>
        <translation>Choose a theme&apos;s working folder and start the preview again there
Open Theme Folder</translation>
    </message>
    <message>
        <source>重新载入主题</source>
        <translation>Reload Theme</translation>
    </message>
    <message>
        <source>检查元素</source>
        <translation>Inspect Element</translation>
    </message>
    <message>
        <source>标记缺失图片</source>
        <translation>Mark Missing Pictures</translation>
    </message>
    <message>
        <source>下一屏幕</source>
        <translation>Next Screen</translation>
    </message>
    <message>
        <source>上一屏幕</source>
        <translation>Previous Screen</translation>
    </message>
    <message>
        <source>选项菜单</source>
        <translation>Option Menu</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>与主题比较...</source>
        <translation>Compare with Theme...</translation>
    </message>
    <message>
        <source>关闭比较</source>
        <translation>Close Comparison</translation>
    </message>
    <message>
        <source>并排</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>差异</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>闪烁</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>重新读入主题的图片和 ini 文件，连同布局
重新载入主题</source>
        <translation>Read the theme&apos;s pictures and ini files again, the layout included
Reload Theme</translation>
    </message>
    <message>
        <source>指针指向的元素：图片、文字或填充，及其文件
检查元素</source>
        <translation>The element under the pointer: picture, text or fill, and its file
Inspect Element</translation>
    </message>
    <message>
        <source>在缺失的图片和 default_icons 占位图片上画斜线
标记缺失图片</source>
        <translation>Strike through missing pictures and default_icons stand-ins
Mark Missing Pictures</translation>
    </message>
    <message>
        <source>显示下一屏幕
下一屏幕</source>
        <translation>Show the next screen
Next Screen</translation>
    </message>
    <message>
        <source>显示上一屏幕
上一屏幕</source>
        <translation>Show the previous screen
Previous Screen</translation>
    </message>
    <message>
        <source>打开或关闭选项菜单
选项菜单</source>
        <translation>Open or close the option menu
Option Menu</translation>
    </message>
    <message>
        <source>文件管理器以缩略图显示
缩略图</source>
        <translation>The file manager shows thumbnails
Thumbnails</translation>
    </message>
    <message>
        <source>在预览旁显示另一个工作文件夹的主题
与主题比较</source>
        <translation>Show another working folder&apos;s theme beside the preview
Compare with Theme</translation>
    </message>
    <message>
        <source>只显示一个手机
关闭比较</source>
        <translation>Show one phone only
Close Comparison</translation>
    </message>
    <message>
        <source>参考主题的手机显示在旁边
并排</source>
        <translation>The reference theme&apos;s phone beside this one
Side by Side</translation>
    </message>
    <message>
        <source>与参考主题不同的像素着色，其余变暗
差异</source>
        <translation>Pixels that differ from the reference tinted, the rest dimmed
Difference</translation>
    </message>
    <message>
        <source>两个主题每 500 毫秒交替显示
闪烁</source>
        <translation>The two themes in turn every 500 ms
Flicker</translation>
    </message>
</context>
<context>
    <name>PathCaptions</name>
    <message>
        <source>图标路径：</source>
        <translation>Icon folder:</translation>
    </message>
    <message>
        <source>ini路径：</source>
        <translation>Ini folder:</translation>
    </message>
    <message>
        <source>桌面壁纸路径:</source>
        <translation>Wallpaper:</translation>
    </message>
</context>
<context>
    <name>ProgramPictureNote</name>
    <message>
        <source>用 orvanta-theme template 文件夹 写一个完整的工作文件夹。</source>
        <translation> Write a complete working folder with orvanta-theme template FOLDER.</translation>
    </message>
    <message>
        <source>用 orvanta -C 文件夹 在主题的工作文件夹中启动。</source>
        <translation> Start in the theme&apos;s working folder with orvanta -C FOLDER.</translation>
    </message>
    <message>
        <source>工作文件夹 %1 里没有 cfg\2.png，所以看不到手机外壳。</source>
        <translation>The working folder %1 has no cfg\2.png, so the phone body cannot be shown.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 张</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>工作文件夹 %1 里没有程序自己的图片 %2，用的是随程序安装的（%3）。</source>
        <translation>The working folder %1 lacks the program&apos;s own pictures %2; the copies installed with the program are used (%3).</translation>
    </message>
</context>
</TS>
