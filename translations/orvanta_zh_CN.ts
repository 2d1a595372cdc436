<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于 Orvanta</source>
        <translation>关于 Orvanta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CElementInspector</name>
    <message>
        <source>找到</source>
        <translation>找到</translation>
    </message>
    <message>
        <source>大小写不同</source>
        <translation>大小写不同</translation>
    </message>
    <message>
        <source>default_icons\ 占位</source>
        <translation>default_icons\ 占位</translation>
    </message>
    <message>
        <source>缺失</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>无法解码</source>
        <translation>无法解码</translation>
    </message>
    <message>
        <source>替换图片</source>
        <translation>替换图片</translation>
    </message>
    <message>
        <source>图片为 %1，图片表中的尺寸为 %2。</source>
        <translation>图片为 %1，图片表中的尺寸为 %2。</translation>
    </message>
    <message>
        <source>缩放到 %1</source>
        <translation>缩放到 %1</translation>
    </message>
    <message>
        <source>保持原样</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>表中尺寸</source>
        <translation>表中尺寸</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>矩形 %1</source>
        <translation>矩形 %1</translation>
    </message>
    <message>
        <source>  尺寸 %1</source>
        <translation>  尺寸 %1</translation>
    </message>
    <message>
        <source>  表中 %1</source>
        <translation>  表中 %1</translation>
    </message>
    <message>
        <source>文字 “%1”  字体 %2  %3</source>
        <translation>文字 “%1”  字体 %2  %3</translation>
    </message>
    <message>
        <source>填充 %1  %2</source>
        <translation>填充 %1  %2</translation>
    </message>
    <message>
        <source>X = %1 Y = %2  (没有元素)</source>
        <translation>X = %1 Y = %2  (没有元素)</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>复制 ID</source>
        <translation>复制 ID</translation>
    </message>
    <message>
        <source>替换图片...</source>
        <translation>替换图片...</translation>
    </message>
    <message>
        <source>图片 (*.png *.gif *.bmp *.jpg *.jpeg)</source>
        <translation>图片 (*.png *.gif *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>未替换：此处没有主题图片。</source>
        <translation>未替换：此处没有主题图片。</translation>
    </message>
    <message>
        <source>未替换：“%1”不是可显示的图片（PNG、GIF、BMP 或 JPEG）。</source>
        <translation>未替换：“%1”不是可显示的图片（PNG、GIF、BMP 或 JPEG）。</translation>
    </message>
    <message>
        <source>未替换。</source>
        <translation>未替换。</translation>
    </message>
    <message>
        <source>未替换：</source>
        <translation>未替换：</translation>
    </message>
    <message>
        <source>未撤消：</source>
        <translation>未撤消：</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>填充</translation>
    </message>
</context>
<context>
    <name>CLumvexApp</name>
    <message>
        <source>打开主题文件夹</source>
        <translation>打开主题文件夹</translation>
    </message>
    <message>
        <source>没有文件夹 %1</source>
        <translation>没有文件夹 %1</translation>
    </message>
    <message>
        <source>无法进入文件夹 %1</source>
        <translation>无法进入文件夹 %1</translation>
    </message>
    <message>
        <source>主题文件夹：%1</source>
        <translation>主题文件夹：%1</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>打开文档失败。</source>
        <translation>打开文档失败。</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>保存文档失败。</source>
        <translation>保存文档失败。</translation>
    </message>
    <message>
        <source>打印失败。</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>已把预览窗格打印到 %1</source>
        <translation>已把预览窗格打印到 %1</translation>
    </message>
    <message>
        <source>没能打印到 %1</source>
        <translation>没能打印到 %1</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>最近的主题文件夹</source>
        <translation>最近的主题文件夹</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>CMyFormView</name>
    <message>
        <source>图标路径</source>
        <translation>图标路径</translation>
    </message>
    <message>
        <source>ini路径</source>
        <translation>ini路径</translation>
    </message>
    <message>
        <source>桌面路径</source>
        <translation>桌面路径</translation>
    </message>
    <message>
        <source>更改桌面壁纸</source>
        <translation>更改桌面壁纸</translation>
    </message>
    <message>
        <source>壁纸只能用“复位所有”或在 cfg\cfg.ini 里更改。</source>
        <translation>壁纸只能用“复位所有”或在 cfg\cfg.ini 里更改。</translation>
    </message>
    <message>
        <source>复位所有</source>
        <translation>复位所有</translation>
    </message>
    <message>
        <source>把图标路径、ini路径和桌面壁纸都恢复为默认值（icons\、ini\、cfg\e2.jpg）？</source>
        <translation>把图标路径、ini路径和桌面壁纸都恢复为默认值（icons\、ini\、cfg\e2.jpg）？</translation>
    </message>
    <message>
        <source>ini文件路径</source>
        <translation>ini文件路径</translation>
    </message>
</context>
<context>
    <name>CPreviewTools</name>
    <message>
        <source>预览的缩放倍数（Ctrl+滚轮缩放）</source>
        <translation>预览的缩放倍数（Ctrl+滚轮缩放）</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>没能保存预览：无法写入 %1</source>
        <translation>没能保存预览：无法写入 %1</translation>
    </message>
    <message>
        <source>已把显示屏（240 x 320）保存到 %1</source>
        <translation>已把显示屏（240 x 320）保存到 %1</translation>
    </message>
    <message>
        <source>已把预览窗格保存到 %1</source>
        <translation>已把预览窗格保存到 %1</translation>
    </message>
    <message>
        <source>已把预览窗格（%1 x %2）复制到剪贴板</source>
        <translation>已把预览窗格（%1 x %2）复制到剪贴板</translation>
    </message>
    <message>
        <source>没能导出所有屏幕：无法写入 %1</source>
        <translation>没能导出所有屏幕：无法写入 %1</translation>
    </message>
    <message>
        <source>已把所有屏幕导出到 %1</source>
        <translation>已把所有屏幕导出到 %1</translation>
    </message>
    <message>
        <source>整个预览窗格 (*.png)</source>
        <translation>整个预览窗格 (*.png)</translation>
    </message>
    <message>
        <source>只有显示屏 240 x 320 (*.png)</source>
        <translation>只有显示屏 240 x 320 (*.png)</translation>
    </message>
    <message>
        <source>保存预览</source>
        <translation>保存预览</translation>
    </message>
    <message>
        <source>保存预览失败。</source>
        <translation>保存预览失败。</translation>
    </message>
    <message>
        <source>导出所有屏幕</source>
        <translation>导出所有屏幕</translation>
    </message>
    <message>
        <source>导出所有屏幕失败。</source>
        <translation>导出所有屏幕失败。</translation>
    </message>
</context>
<context>
    <name>CScreenPicker</name>
    <message>
        <source>屏幕(&amp;R)</source>
        <translation>屏幕(&amp;R)</translation>
    </message>
    <message>
        <source>屏幕</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>CThemeCheckPanel</name>
    <message>
        <source>缺少</source>
        <translation>缺少</translation>
    </message>
    <message>
        <source>无法解码</source>
        <translation>无法解码</translation>
    </message>
    <message>
        <source>尺寸不对</source>
        <translation>尺寸不对</translation>
    </message>
    <message>
        <source>只在 default_icons</source>
        <translation>只在 default_icons</translation>
    </message>
    <message>
        <source>大小写不同</source>
        <translation>大小写不同</translation>
    </message>
    <message>
        <source>已找到</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>标准尺寸 %1</source>
        <translation>标准尺寸 %1</translation>
    </message>
    <message>
        <source>%1  %2，标准 %3</source>
        <translation>%1  %2，标准 %3</translation>
    </message>
    <message>
        <source>程序找的是 %1</source>
        <translation>程序找的是 %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>是不是 %1？</source>
        <translation>是不是 %1？</translation>
    </message>
    <message>
        <source>“%1”不是整数，读作 %2</source>
        <translation>“%1”不是整数，读作 %2</translation>
    </message>
    <message>
        <source>程序从 %1 读这一节</source>
        <translation>程序从 %1 读这一节</translation>
    </message>
    <message>
        <source>程序不读</source>
        <translation>程序不读</translation>
    </message>
    <message>
        <source>主题检查</source>
        <translation>主题检查</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>完整</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>缺 %1，尺寸不对 %2</source>
        <translation>缺 %1，尺寸不对 %2</translation>
    </message>
    <message>
        <source>启动时的布局</source>
        <translation>启动时的布局</translation>
    </message>
    <message>
        <source>没有图片 id 用到的文件</source>
        <translation>没有图片 id 用到的文件</translation>
    </message>
    <message>
        <source>未使用</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>  第 %1 行 [%2] %3</source>
        <translation>  第 %1 行 [%2] %3</translation>
    </message>
    <message>
        <source>部分损坏</source>
        <translation>部分损坏</translation>
    </message>
    <message>
        <source>未定制</source>
        <translation>未定制</translation>
    </message>
    <message>
        <source>程序自己的图片 (工作文件夹的 cfg\)</source>
        <translation>程序自己的图片 (工作文件夹的 cfg\)</translation>
    </message>
    <message>
        <source>用安装的</source>
        <translation>用安装的</translation>
    </message>
    <message>
        <source>ini 文件夹 %1</source>
        <translation>ini 文件夹 %1</translation>
    </message>
    <message>
        <source>没有问题</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <source>1 个问题</source>
        <translation>1 个问题</translation>
    </message>
    <message>
        <source>%1 个问题</source>
        <translation>%1 个问题</translation>
    </message>
    <message>
        <source>1 个警告</source>
        <translation>1 个警告</translation>
    </message>
    <message>
        <source>%1 个警告</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>1 个提示</source>
        <translation>1 个提示</translation>
    </message>
    <message>
        <source>%1 个提示</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>图片文件夹 %1：%2</source>
        <translation>图片文件夹 %1：%2</translation>
    </message>
    <message>
        <source>ini 文件夹 %1：%2</source>
        <translation>ini 文件夹 %1：%2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>程序自己的图片 (cfg\)：%1</source>
        <translation>程序自己的图片 (cfg\)：%1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>未设</source>
        <translation>未设</translation>
    </message>
    <message>
        <source>程序用 %1</source>
        <translation>程序用 %1</translation>
    </message>
    <message>
        <source>放不下</source>
        <translation>放不下</translation>
    </message>
    <message>
        <source>%1：[%2] %3 px，宽 %4 px，框宽 %5 px</source>
        <translation>%1：[%2] %3 px，宽 %4 px，框宽 %5 px</translation>
    </message>
</context>
<context>
    <name>CThemeComparison</name>
    <message>
        <source>与主题比较</source>
        <translation>与主题比较</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>比较方式</translation>
    </message>
    <message>
        <source>与参考主题不同的像素：%1</source>
        <translation>与参考主题不同的像素：%1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>最近文件</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>关于 Orvanta(&amp;A)...</source>
        <translation>关于 Orvanta(&amp;A)...</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>下一窗格</translation>
    </message>
    <message>
        <source>前一窗格</source>
        <translation>前一窗格</translation>
    </message>
    <message>
        <source>保存预览...</source>
        <translation>保存预览...</translation>
    </message>
    <message>
        <source>复制预览</source>
        <translation>复制预览</translation>
    </message>
    <message>
        <source>导出所有屏幕...</source>
        <translation>导出所有屏幕...</translation>
    </message>
    <message>
        <source>主题检查</source>
        <translation>主题检查</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>打开主题文件夹(&amp;T)...</source>
        <translation>打开主题文件夹(&amp;T)...</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>滚动</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>建立新文档
新建</source>
        <translation>建立新文档
新建</translation>
    </message>
    <message>
        <source>打开一个现有文档
打开</source>
        <translation>打开一个现有文档
打开</translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation>保存活动文档
保存</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存
另存为</source>
        <translation>将活动文档以一个新文件名保存
另存为</translation>
    </message>
    <message>
        <source>改变打印机及打印选项
打印设置</source>
        <translation>改变打印机及打印选项
打印设置</translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation>打印活动文档
打印</translation>
    </message>
    <message>
        <source>显示整页
打印预览</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>打开该文档</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上
复制</source>
        <translation>复制被选对象并将其置于剪贴板上
复制</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上
剪切</source>
        <translation>剪切被选对象并将其置于剪贴板上
剪切</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation>插入剪贴板内容
粘贴</translation>
    </message>
    <message>
        <source>撤消最后一步操作
撤消</source>
        <translation>撤消最后一步操作
撤消</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权
关于</source>
        <translation>显示程序信息，版本号和版权
关于</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>退出应用程序；提示保存文档
退出</translation>
    </message>
    <message>
        <source>切换到下一个窗格
下一窗格</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>切换回前一个窗格
前一窗格</source>
        <translation>切换回前一个窗格
前一窗格</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
显隐工具栏</source>
        <translation>显示或隐藏工具栏
显隐工具栏</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
显隐状态栏</source>
        <translation>显示或隐藏状态栏
显隐状态栏</translation>
    </message>
    <message>
        <source>把预览窗格保存为 PNG 图片
保存预览</source>
        <translation>把预览窗格保存为 PNG 图片
保存预览</translation>
    </message>
    <message>
        <source>把预览窗格作为图片复制到剪贴板上
复制预览</source>
        <translation>把预览窗格作为图片复制到剪贴板上
复制预览</translation>
    </message>
    <message>
        <source>把所有屏幕画在一张 PNG 图片里
导出所有屏幕</source>
        <translation>把所有屏幕画在一张 PNG 图片里
导出所有屏幕</translation>
    </message>
    <message>
        <source>显示或隐藏主题检查面板
主题检查</source>
        <translation>显示或隐藏主题检查面板
主题检查</translation>
    </message>
    <message>
        <source>放大预览
放大</source>
        <translation>放大预览
放大</translation>
    </message>
    <message>
        <source>缩小预览
缩小</source>
        <translation>缩小预览
缩小</translation>
    </message>
    <message>
        <source>按原始大小显示预览
原始大小</source>
        <translation>按原始大小显示预览
原始大小</translation>
    </message>
    <message>
        <source>按原始大小显示预览
1x</source>
        <translation>按原始大小显示预览
1x</translation>
    </message>
    <message>
        <source>放大到两倍
2x</source>
        <translation>放大到两倍
2x</translation>
    </message>
    <message>
        <source>放大到三倍
3x</source>
        <translation>放大到三倍
3x</translation>
    </message>
    <message>
        <source>放大到四倍
4x</source>
        <translation>放大到四倍
4x</translation>
    </message>
    <message>
        <source>把手机按窗口能容下的最大倍数显示
适合窗口</source>
        <translation>把手机按窗口能容下的最大倍数显示
适合窗口</translation>
    </message>
    <message>
        <source>选择主题的工作文件夹，在那里重新开始预览
打开主题文件夹</source>
        <translation>选择主题的工作文件夹，在那里重新开始预览
打开主题文件夹</translation>
    </message>
    <message>
        <source>重新载入主题</source>
        <translation>重新载入主题</translation>
    </message>
    <message>
        <source>检查元素</source>
        <translation>检查元素</translation>
    </message>
    <message>
        <source>标记缺失图片</source>
        <translation>标记缺失图片</translation>
    </message>
    <message>
        <source>下一屏幕</source>
        <translation>下一屏幕</translation>
    </message>
    <message>
        <source>上一屏幕</source>
        <translation>上一屏幕</translation>
    </message>
    <message>
        <source>选项菜单</source>
        <translation>选项菜单</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>与主题比较...</source>
        <translation>与主题比较...</translation>
    </message>
    <message>
        <source>关闭比较</source>
        <translation>关闭比较</translation>
    </message>
    <message>
        <source>并排</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>差异</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>闪烁</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>重新读入主题的图片和 ini 文件，连同布局
重新载入主题</source>
        <translation>重新读入主题的图片和 ini 文件，连同布局
重新载入主题</translation>
    </message>
    <message>
        <source>指针指向的元素：图片、文字或填充，及其文件
检查元素</source>
        <translation>指针指向的元素：图片、文字或填充，及其文件
检查元素</translation>
    </message>
    <message>
        <source>在缺失的图片和 default_icons 占位图片上画斜线
标记缺失图片</source>
        <translation>在缺失的图片和 default_icons 占位图片上画斜线
标记缺失图片</translation>
    </message>
    <message>
        <source>显示下一屏幕
下一屏幕</source>
        <translation>显示下一屏幕
下一屏幕</translation>
    </message>
    <message>
        <source>显示上一屏幕
上一屏幕</source>
        <translation>显示上一屏幕
上一屏幕</translation>
    </message>
    <message>
        <source>打开或关闭选项菜单
选项菜单</source>
        <translation>打开或关闭选项菜单
选项菜单</translation>
    </message>
    <message>
        <source>文件管理器以缩略图显示
缩略图</source>
        <translation>文件管理器以缩略图显示
缩略图</translation>
    </message>
    <message>
        <source>在预览旁显示另一个工作文件夹的主题
与主题比较</source>
        <translation>在预览旁显示另一个工作文件夹的主题
与主题比较</translation>
    </message>
    <message>
        <source>只显示一个手机
关闭比较</source>
        <translation>只显示一个手机
关闭比较</translation>
    </message>
    <message>
        <source>参考主题的手机显示在旁边
并排</source>
        <translation>参考主题的手机显示在旁边
并排</translation>
    </message>
    <message>
        <source>与参考主题不同的像素着色，其余变暗
差异</source>
        <translation>与参考主题不同的像素着色，其余变暗
差异</translation>
    </message>
    <message>
        <source>两个主题每 500 毫秒交替显示
闪烁</source>
        <translation>两个主题每 500 毫秒交替显示
闪烁</translation>
    </message>
</context>
<context>
    <name>PathCaptions</name>
    <message>
        <source>图标路径：</source>
        <translation>图标路径：</translation>
    </message>
    <message>
        <source>ini路径：</source>
        <translation>ini路径：</translation>
    </message>
    <message>
        <source>桌面壁纸路径:</source>
        <translation>桌面壁纸路径:</translation>
    </message>
</context>
<context>
    <name>ProgramPictureNote</name>
    <message>
        <source>用 orvanta-theme template 文件夹 写一个完整的工作文件夹。</source>
        <translation>用 orvanta-theme template 文件夹 写一个完整的工作文件夹。</translation>
    </message>
    <message>
        <source>用 orvanta -C 文件夹 在主题的工作文件夹中启动。</source>
        <translation>用 orvanta -C 文件夹 在主题的工作文件夹中启动。</translation>
    </message>
    <message>
        <source>工作文件夹 %1 里没有 cfg\2.png，所以看不到手机外壳。</source>
        <translation>工作文件夹 %1 里没有 cfg\2.png，所以看不到手机外壳。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 等 %2 张</source>
        <translation>%1 等 %2 张</translation>
    </message>
    <message>
        <source>工作文件夹 %1 里没有程序自己的图片 %2，用的是随程序安装的（%3）。</source>
        <translation>工作文件夹 %1 里没有程序自己的图片 %2，用的是随程序安装的（%3）。</translation>
    </message>
</context>
</TS>
