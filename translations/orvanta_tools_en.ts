<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CheckText</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>no file</source>
        <translation>no file</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (on disk %2)</source>
        <translation>%1 (on disk %2)</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>Pictures in %1: %2</source>
        <translation>Pictures in %1: %2</translation>
    </message>
    <message>
        <source>%1 id</source>
        <translation>%1 id</translation>
    </message>
    <message>
        <source>%1 ids</source>
        <translation>%1 ids</translation>
    </message>
    <message>
        <source>state</source>
        <translation>state</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>size</source>
        <translation>size</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>seen on</source>
        <translation>seen on</translation>
    </message>
    <message>
        <source>(none set)</source>
        <translation>(none set)</translation>
    </message>
    <message>
        <source>%1, shown from %2</source>
        <translation>%1, shown from %2</translation>
    </message>
    <message>
        <source>role</source>
        <translation>role</translation>
    </message>
    <message>
        <source>installed copy</source>
        <translation>installed copy</translation>
    </message>
    <message>
        <source>The program&apos;s pictures under cfg\: all %1 found</source>
        <translation>The program&apos;s pictures under cfg\: all %1 found</translation>
    </message>
    <message>
        <source>The program&apos;s pictures under cfg\ and the wallpaper:</source>
        <translation>The program&apos;s pictures under cfg\ and the wallpaper:</translation>
    </message>
    <message>
        <source>There is no image folder %1</source>
        <translation>There is no image folder %1</translation>
    </message>
    <message>
        <source>Every file in %1 is a picture the program loads</source>
        <translation>Every file in %1 is a picture the program loads</translation>
    </message>
    <message>
        <source>the program looks for %1</source>
        <translation>the program looks for %1</translation>
    </message>
    <message>
        <source>did you mean %1?</source>
        <translation>did you mean %1?</translation>
    </message>
    <message>
        <source>matches no id</source>
        <translation>matches no id</translation>
    </message>
    <message>
        <source>not a picture; ignored</source>
        <translation>not a picture; ignored</translation>
    </message>
    <message>
        <source>Files in %1 that no id loads:</source>
        <translation>Files in %1 that no id loads:</translation>
    </message>
    <message>
        <source>a section the program does not read</source>
        <translation>a section the program does not read</translation>
    </message>
    <message>
        <source>unknown section, did you mean [%1]?</source>
        <translation>unknown section, did you mean [%1]?</translation>
    </message>
    <message>
        <source>the program reads this section from %1</source>
        <translation>the program reads this section from %1</translation>
    </message>
    <message>
        <source>a key the program does not read</source>
        <translation>a key the program does not read</translation>
    </message>
    <message>
        <source>unknown key, did you mean %1?</source>
        <translation>unknown key, did you mean %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an integer; the program reads %2</source>
        <translation>&quot;%1&quot; is not an integer; the program reads %2</translation>
    </message>
    <message>
        <source>Every text fits its box</source>
        <translation>Every text fits its box</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>%1 px wide in a box of %2 px</source>
        <translation>%1 px wide in a box of %2 px</translation>
    </message>
    <message>
        <source>Texts wider than their box, cut off on the handset:</source>
        <translation>Texts wider than their box, cut off on the handset:</translation>
    </message>
    <message>
        <source>Ini folder %1:</source>
        <translation>Ini folder %1:</translation>
    </message>
    <message>
        <source>(the working folder)</source>
        <translation>(the working folder)</translation>
    </message>
    <message>
        <source>missing; every key takes the program&apos;s default</source>
        <translation>missing; every key takes the program&apos;s default</translation>
    </message>
    <message>
        <source>%1, every section and key is one the program reads</source>
        <translation>%1, every section and key is one the program reads</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>not set; the program uses %1</source>
        <translation>not set; the program uses %1</translation>
    </message>
    <message>
        <source>%1 in the image folder %2</source>
        <translation>%1 in the image folder %2</translation>
    </message>
    <message>
        <source>%1 in the program&apos;s pictures under cfg\</source>
        <translation>%1 in the program&apos;s pictures under cfg\</translation>
    </message>
    <message>
        <source>%1 in the ini folder %2</source>
        <translation>%1 in the ini folder %2</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>%1 problem found.</source>
        <translation>%1 problem found.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problems found.</translation>
    </message>
    <message>
        <source>%1 problem found (%2).</source>
        <translation>%1 problem found (%2).</translation>
    </message>
    <message>
        <source>%1 problems found (%2).</source>
        <translation>%1 problems found (%2).</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 warning</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 warnings</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>lacks %1</source>
        <translation>lacks %1</translation>
    </message>
    <message>
        <source>wrong size %1</source>
        <translation>wrong size %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>Screens:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandSyntax</name>
    <message>
        <source>print this help and exit</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>an empty argument</source>
        <translation>an empty argument</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 needs a value: %2</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>usage: </source>
        <translation>usage: </translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>before</source>
        <translation>before</translation>
    </message>
    <message>
        <source>after</source>
        <translation>after</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>after shown</source>
        <translation>after shown</translation>
    </message>
    <message>
        <source>onion</source>
        <translation>onion</translation>
    </message>
    <message>
        <source>none found</source>
        <translation>none found</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Pictures whose files differ</source>
        <translation>Pictures whose files differ</translation>
    </message>
    <message>
        <source>drawn in</source>
        <translation>drawn in</translation>
    </message>
    <message>
        <source>Ini values that differ</source>
        <translation>Ini values that differ</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>section</source>
        <translation>section</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Theme differences</source>
        <translation>Theme differences</translation>
    </message>
    <message>
        <source>Changed beyond the limits.</source>
        <translation>Changed beyond the limits.</translation>
    </message>
    <message>
        <source>No change beyond the limits.</source>
        <translation>No change beyond the limits.</translation>
    </message>
</context>
<context>
    <name>ThemeCheck</name>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>undecodable</source>
        <translation>undecodable</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>wrong size</source>
        <translation>wrong size</translation>
    </message>
    <message>
        <source>only in default_icons</source>
        <translation>only in default_icons</translation>
    </message>
    <message>
        <source>found by letter case</source>
        <translation>found by letter case</translation>
    </message>
    <message>
        <source>found</source>
        <translation>found</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>main menu</source>
        <translation>main menu</translation>
    </message>
    <message>
        <source>multimedia</source>
        <translation>multimedia</translation>
    </message>
    <message>
        <source>FM radio</source>
        <translation>FM radio</translation>
    </message>
    <message>
        <source>music player</source>
        <translation>music player</translation>
    </message>
    <message>
        <source>my media</source>
        <translation>my media</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>tools popup</source>
        <translation>tools popup</translation>
    </message>
    <message>
        <source>file manager</source>
        <translation>file manager</translation>
    </message>
    <message>
        <source>memory card</source>
        <translation>memory card</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>profiles</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calculator</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>contacts</translation>
    </message>
    <message>
        <source>create message</source>
        <translation>create message</translation>
    </message>
    <message>
        <source>start-up layout</source>
        <translation>start-up layout</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>every screen</translation>
    </message>
    <message>
        <source>every screen but idle</source>
        <translation>every screen but idle</translation>
    </message>
    <message>
        <source>when pressed</source>
        <translation>when pressed</translation>
    </message>
    <message>
        <source>phone body, drawn over the display</source>
        <translation>phone body, drawn over the display</translation>
    </message>
    <message>
        <source>idle screen overlay</source>
        <translation>idle screen overlay</translation>
    </message>
    <message>
        <source>default wallpaper</source>
        <translation>default wallpaper</translation>
    </message>
    <message>
        <source>backdrop behind the tools popup</source>
        <translation>backdrop behind the tools popup</translation>
    </message>
    <message>
        <source>backdrop behind each thumbnail</source>
        <translation>backdrop behind each thumbnail</translation>
    </message>
    <message>
        <source>music key of the body, pressed</source>
        <translation>music key of the body, pressed</translation>
    </message>
    <message>
        <source>change-view key of the body, pressed</source>
        <translation>change-view key of the body, pressed</translation>
    </message>
    <message>
        <source>decodes only partly, the rest is transparent</source>
        <translation>decodes only partly, the rest is transparent</translation>
    </message>
    <message>
        <source>uses colours the file does not define, drawn black</source>
        <translation>uses colours the file does not define, drawn black</translation>
    </message>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>does not decode</source>
        <translation>does not decode</translation>
    </message>
    <message>
        <source>too large (%1 MB, the limit is %2 MB)</source>
        <translation>too large (%1 MB, the limit is %2 MB)</translation>
    </message>
    <message>
        <source>unknown section</source>
        <translation>unknown section</translation>
    </message>
    <message>
        <source>section of the other file</source>
        <translation>section of the other file</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>not an integer</translation>
    </message>
</context>
<context>
    <name>ThemeReplace</name>
    <message>
        <source>&quot;%1&quot; is not a picture the preview can show (PNG, GIF, BMP or JPEG)</source>
        <translation>&quot;%1&quot; is not a picture the preview can show (PNG, GIF, BMP or JPEG)</translation>
    </message>
    <message>
        <source>no image folder to put &quot;%1&quot; in</source>
        <translation>no image folder to put &quot;%1&quot; in</translation>
    </message>
    <message>
        <source>cannot stretch &quot;%1&quot;</source>
        <translation>cannot stretch &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1</source>
        <translation>cannot make the backup folder %1</translation>
    </message>
    <message>
        <source>cannot keep a copy of &quot;%1&quot;: %2</source>
        <translation>cannot keep a copy of &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write the journal in %1</source>
        <translation>cannot write the journal in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now %2 stretched to %3x%4</source>
        <translation>&quot;%1&quot; is now %2 stretched to %3x%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is now %2</source>
        <translation>&quot;%1&quot; is now %2</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nothing to undo</translation>
    </message>
    <message>
        <source>cannot remove &quot;%1&quot;</source>
        <translation>cannot remove &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot restore &quot;%1&quot;: %2</source>
        <translation>cannot restore &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>undid replace %1</source>
        <translation>undid replace %1</translation>
    </message>
</context>
<context>
    <name>orvanta</name>
    <message>
        <source>work in DIR: its cfg\cfg.ini names the theme, its cfg\ holds the phone pictures
(default: the folder the program is started in)</source>
        <translation>work in DIR: its cfg\cfg.ini names the theme, its cfg\ holds the phone pictures
(default: the folder the program is started in)</translation>
    </message>
    <message>
        <source>a document to open (the document holds nothing); a folder given alone, as a
file manager&apos;s &quot;Open With&quot; passes it, is the working folder</source>
        <translation>a document to open (the document holds nothing); a folder given alone, as a
file manager&apos;s &quot;Open With&quot; passes it, is the working folder</translation>
    </message>
    <message>
        <source>Previews a phone theme: the handset&apos;s screens drawn with it, operated with mouse and keys.</source>
        <translation>Previews a phone theme: the handset&apos;s screens drawn with it, operated with mouse and keys.</translation>
    </message>
    <message>
        <source>The paths chosen in the command pane are kept in cfg\cfg.ini of the working folder.
exit status: 0 the window was closed; 1 no window could be opened (no display), the working
folder or FILE could not be opened; 2 bad usage
</source>
        <translation>The paths chosen in the command pane are kept in cfg\cfg.ini of the working folder.
exit status: 0 the window was closed; 1 no window could be opened (no display), the working
folder or FILE could not be opened; 2 bad usage
</translation>
    </message>
    <message>
        <source>--help and --version are answered before the window opens</source>
        <translation>--help and --version are answered before the window opens</translation>
    </message>
    <message>
        <source>no window can be opened here: no display is reachable (DISPLAY or WAYLAND_DISPLAY);
orvanta-render draws the preview without one</source>
        <translation>no window can be opened here: no display is reachable (DISPLAY or WAYLAND_DISPLAY);
orvanta-render draws the preview without one</translation>
    </message>
    <message>
        <source>orvanta --help explains every option.</source>
        <translation>orvanta --help explains every option.</translation>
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
        <translation>  move X Y       the pointer moves to X, Y (pane pixels; the display is 72,122 to 312,442)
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
</translation>
    </message>
    <message>
        <source>line %1: malformed event &quot;%2&quot;</source>
        <translation>line %1: malformed event &quot;%2&quot;</translation>
    </message>
    <message>
        <source>work in DIR as the desktop program does when started there: its
cfg\cfg.ini names the theme (default: the current folder); nothing is
written there</source>
        <translation>work in DIR as the desktop program does when started there: its
cfg\cfg.ini names the theme (default: the current folder); nothing is
written there</translation>
    </message>
    <message>
        <source>start on screen S: a number or a name below, in any letter case, with or
without SCREEN_ (default: the idle screen)</source>
        <translation>start on screen S: a number or a name below, in any letter case, with or
without SCREEN_ (default: the idle screen)</translation>
    </message>
    <message>
        <source>start with the option menu open</source>
        <translation>start with the option menu open</translation>
    </message>
    <message>
        <source>start with the thumbnail view on (the file manager and the memory
card show it)</source>
        <translation>start with the thumbnail view on (the file manager and the memory
card show it)</translation>
    </message>
    <message>
        <source>replay the event script FILE after the first paint (- reads standard
input); the lines it may hold are below</source>
        <translation>replay the event script FILE after the first paint (- reads standard
input); the lines it may hold are below</translation>
    </message>
    <message>
        <source>write the pane after the last event as a PNG</source>
        <translation>write the pane after the last event as a PNG</translation>
    </message>
    <message>
        <source>print the view&apos;s state after the last event as one JSON object</source>
        <translation>print the view&apos;s state after the last event as one JSON object</translation>
    </message>
    <message>
        <source>print each theme picture the last paint looked up: its id, a tab, and
the file that loaded, or - when none did</source>
        <translation>print each theme picture the last paint looked up: its id, a tab, and
the file that loaded, or - when none did</translation>
    </message>
    <message>
        <source>the pane&apos;s width and height, 1 to 8192 pixels each (default: the phone
body and the path labels)</source>
        <translation>the pane&apos;s width and height, 1 to 8192 pixels each (default: the phone
body and the path labels)</translation>
    </message>
    <message>
        <source>read every picture and ini file from disk at each use (same pixels)</source>
        <translation>read every picture and ini file from disk at each use (same pixels)</translation>
    </message>
    <message>
        <source>write every screen, with and without its option menu, as one
labelled grid of display-sized tiles</source>
        <translation>write every screen, with and without its option menu, as one
labelled grid of display-sized tiles</translation>
    </message>
    <message>
        <source>print the elements covering pane point (X, Y), topmost first, one a line:
picture ID FILE L,T,R,B / text TEXT FONT_SECTION L,T,R,B / fill #RRGGBB - L,T,R,B</source>
        <translation>print the elements covering pane point (X, Y), topmost first, one a line:
picture ID FILE L,T,R,B / text TEXT FONT_SECTION L,T,R,B / fill #RRGGBB - L,T,R,B</translation>
    </message>
    <message>
        <source>print every element of the last paint in drawing order as one JSON array</source>
        <translation>print every element of the last paint in drawing order as one JSON array</translation>
    </message>
    <message>
        <source>hatch missing and default_icons\ pictures over the display (also in
--contact-sheet)</source>
        <translation>hatch missing and default_icons\ pictures over the display (also in
--contact-sheet)</translation>
    </message>
    <message>
        <source>screens:</source>
        <translation>screens:</translation>
    </message>
    <message>
        <source>Draws the desktop program&apos;s preview without a window and writes what the pane shows.</source>
        <translation>Draws the desktop program&apos;s preview without a window and writes what the pane shows.</translation>
    </message>
    <message>
        <source>event script lines (--events), one event a line:</source>
        <translation>event script lines (--events), one event a line:</translation>
    </message>
    <message>
        <source>--out, --events and shot files are named from the folder the program was started in, not from -C.
exit status: 0 done; 1 an output could not be written; 2 a bad argument, an unreadable events
file or a malformed event line (nothing is written then)
</source>
        <translation>--out, --events and shot files are named from the folder the program was started in, not from -C.
exit status: 0 done; 1 an output could not be written; 2 a bad argument, an unreadable events
file or a malformed event line (nothing is written then)
</translation>
    </message>
    <message>
        <source>--at: &quot;%1&quot; is not X,Y</source>
        <translation>--at: &quot;%1&quot; is not X,Y</translation>
    </message>
    <message>
        <source>--screen: no screen &quot;%1&quot; (0 to 14 or a name such as MAINMENU)</source>
        <translation>--screen: no screen &quot;%1&quot; (0 to 14 or a name such as MAINMENU)</translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is not WIDTHxHEIGHT (1 to %2)</source>
        <translation>--size: &quot;%1&quot; is not WIDTHxHEIGHT (1 to %2)</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>cannot write &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>cannot write to standard output</translation>
    </message>
    <message>
        <source>cannot read events from standard input</source>
        <translation>cannot read events from standard input</translation>
    </message>
    <message>
        <source>cannot read events file &quot;%1&quot;</source>
        <translation>cannot read events file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>orvanta-render --help explains every option.</source>
        <translation>orvanta-render --help explains every option.</translation>
    </message>
    <message>
        <source>events from standard input, %1</source>
        <translation>events from standard input, %1</translation>
    </message>
    <message>
        <source>events &quot;%1&quot;, %2</source>
        <translation>events &quot;%1&quot;, %2</translation>
    </message>
    <message>
        <source>-C: no folder &quot;%1&quot;</source>
        <translation>-C: no folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-C: cannot enter &quot;%1&quot;</source>
        <translation>-C: cannot enter &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>orvanta-theme</name>
    <message>
        <source>the working folder whose cfg\cfg.ini names the theme (default: the current folder)</source>
        <translation>the working folder whose cfg\cfg.ini names the theme (default: the current folder)</translation>
    </message>
    <message>
        <source>check this image folder instead of the one cfg\cfg.ini names</source>
        <translation>check this image folder instead of the one cfg\cfg.ini names</translation>
    </message>
    <message>
        <source>check the common.ini and mainmenu.ini of this folder instead</source>
        <translation>check the common.ini and mainmenu.ini of this folder instead</translation>
    </message>
    <message>
        <source>print one JSON object instead of the tables</source>
        <translation>print one JSON object instead of the tables</translation>
    </message>
    <message>
        <source>list every picture, also those that are fine</source>
        <translation>list every picture, also those that are fine</translation>
    </message>
    <message>
        <source>count warnings (texts that do not fit) as problems</source>
        <translation>count warnings (texts that do not fit) as problems</translation>
    </message>
    <message>
        <source>Reports what a theme lacks or has wrong, as the program&apos;s own lookup finds it</source>
        <translation>Reports what a theme lacks or has wrong, as the program&apos;s own lookup finds it</translation>
    </message>
    <message>
        <source>  exit status: 0 nothing missing or broken (notes and warnings aside); 1 something is,
  or the report cannot be written; 2 bad usage or a folder named here that does not exist
</source>
        <translation>  exit status: 0 nothing missing or broken (notes and warnings aside); 1 something is,
  or the report cannot be written; 2 bad usage or a folder named here that does not exist
</translation>
    </message>
    <message>
        <source>no folder &quot;%1&quot;</source>
        <translation>no folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot enter &quot;%1&quot;</source>
        <translation>cannot enter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot write the report</source>
        <translation>cannot write the report</translation>
    </message>
    <message>
        <source>the folder to write: one PNG a contact-sheet variant, named by the screen&apos;s number
and name and the state (01-main-menu.png, 01-main-menu-menu.png,
08-file-manager-thumbnails.png, ...), and manifest.json</source>
        <translation>the folder to write: one PNG a contact-sheet variant, named by the screen&apos;s number
and name and the state (01-main-menu.png, 01-main-menu-menu.png,
08-file-manager-thumbnails.png, ...), and manifest.json</translation>
    </message>
    <message>
        <source>compare A with this snapshot instead of with B (the snapshot is the before)</source>
        <translation>compare A with this snapshot instead of with B (the snapshot is the before)</translation>
    </message>
    <message>
        <source>0..1: how far a pixel&apos;s colour may move and still count as the same, as a fraction
of the largest YIQ distance (pixelmatch&apos;s measure); default 0, any change</source>
        <translation>0..1: how far a pixel&apos;s colour may move and still count as the same, as a fraction
of the largest YIQ distance (pixelmatch&apos;s measure); default 0, any change</translation>
    </message>
    <message>
        <source>changed pixels a variant may have and still pass; default 0</source>
        <translation>changed pixels a variant may have and still pass; default 0</translation>
    </message>
    <message>
        <source>write the before, after and difference pictures and DIR/index.html</source>
        <translation>write the before, after and difference pictures and DIR/index.html</translation>
    </message>
    <message>
        <source>print one JSON object instead of the lines</source>
        <translation>print one JSON object instead of the lines</translation>
    </message>
    <message>
        <source>working folders, each with its cfg\cfg.ini and theme; A is the before</source>
        <translation>working folders, each with its cfg\cfg.ini and theme; A is the before</translation>
    </message>
    <message>
        <source>write every variant of the contact sheet as a PNG, with a manifest of the theme&apos;s files</source>
        <translation>write every variant of the contact sheet as a PNG, with a manifest of the theme&apos;s files</translation>
    </message>
    <message>
        <source>  exit status: 0 written; 1 cannot write; 2 bad usage or no such folder
</source>
        <translation>  exit status: 0 written; 1 cannot write; 2 bad usage or no such folder
</translation>
    </message>
    <message>
        <source>compare two themes, or a theme with a snapshot: the pixels of every variant, the
picture files and the ini values</source>
        <translation>compare two themes, or a theme with a snapshot: the pixels of every variant, the
picture files and the ini values</translation>
    </message>
    <message>
        <source>  exit status: 0 nothing changed beyond the limits; 1 something did, or the report cannot be
  written; 2 bad usage or a folder or snapshot that cannot be read
</source>
        <translation>  exit status: 0 nothing changed beyond the limits; 1 something did, or the report cannot be
  written; 2 bad usage or a folder or snapshot that cannot be read
</translation>
    </message>
    <message>
        <source>--out SNAPDIR is needed</source>
        <translation>--out SNAPDIR is needed</translation>
    </message>
    <message>
        <source>--threshold takes a number from 0 to 1, not &quot;%1&quot;</source>
        <translation>--threshold takes a number from 0 to 1, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--max-diff-pixels takes a count of pixels, not &quot;%1&quot;</source>
        <translation>--max-diff-pixels takes a count of pixels, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>two folders are needed, A and B</source>
        <translation>two folders are needed, A and B</translation>
    </message>
    <message>
        <source>one folder is needed with --against</source>
        <translation>one folder is needed with --against</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(none found)</translation>
    </message>
    <message>
        <source>(absent)</source>
        <translation>(absent)</translation>
    </message>
    <message>
        <source>only in the second theme</source>
        <translation>only in the second theme</translation>
    </message>
    <message>
        <source>only in the first theme</source>
        <translation>only in the first theme</translation>
    </message>
    <message>
        <source>identical</source>
        <translation>identical</translation>
    </message>
    <message>
        <source>%1 pixels changed in %2 x %3 at %4, %5</source>
        <translation>%1 pixels changed in %2 x %3 at %4, %5</translation>
    </message>
    <message>
        <source>%1 (within the limits)</source>
        <translation>%1 (within the limits)</translation>
    </message>
    <message>
        <source>Pictures whose files differ:</source>
        <translation>Pictures whose files differ:</translation>
    </message>
    <message>
        <source>Ini values that differ:</source>
        <translation>Ini values that differ:</translation>
    </message>
    <message>
        <source>Changed.</source>
        <translation>Changed.</translation>
    </message>
    <message>
        <source>No change beyond the limits.</source>
        <translation>No change beyond the limits.</translation>
    </message>
    <message>
        <source>stretch a picture of another size to the size the picture table gives</source>
        <translation>stretch a picture of another size to the size the picture table gives</translation>
    </message>
    <message>
        <source>the picture id, as the theme check and the inspector name it</source>
        <translation>the picture id, as the theme check and the inspector name it</translation>
    </message>
    <message>
        <source>a PNG, GIF, BMP or JPEG picture, named from the folder the tool was started in</source>
        <translation>a PNG, GIF, BMP or JPEG picture, named from the folder the tool was started in</translation>
    </message>
    <message>
        <source>  every file replaced is kept in orvanta-backup\ in the working folder, with a journal;
  exit status: 0 done; 1 refused or failed, with a message; 2 bad usage
</source>
        <translation>  every file replaced is kept in orvanta-backup\ in the working folder, with a journal;
  exit status: 0 done; 1 refused or failed, with a message; 2 bad usage
</translation>
    </message>
    <message>
        <source>-C: no folder &quot;%1&quot;</source>
        <translation>-C: no folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>put FILE into the theme as picture ID, moving aside every file of that id the
lookup would find first</source>
        <translation>put FILE into the theme as picture ID, moving aside every file of that id the
lookup would find first</translation>
    </message>
    <message>
        <source>undo the latest replace, putting back the files it replaced</source>
        <translation>undo the latest replace, putting back the files it replaced</translation>
    </message>
    <message>
        <source>the program draws no picture &quot;%1&quot;</source>
        <translation>the program draws no picture &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;</source>
        <translation>cannot create &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>cannot write &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no snapshot folder &quot;%1&quot;</source>
        <translation>no snapshot folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no %1 in &quot;%2&quot;</source>
        <translation>no %1 in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a snapshot manifest</source>
        <translation>&quot;%1&quot; is not a snapshot manifest</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lists a variant without a plain name</source>
        <translation>&quot;%1&quot; lists a variant without a plain name</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>the folder to write; an existing one keeps the files it has that are not written</source>
        <translation>the folder to write; an existing one keeps the files it has that are not written</translation>
    </message>
    <message>
        <source>orvanta-theme --help explains every command.</source>
        <translation>orvanta-theme --help explains every command.</translation>
    </message>
    <message>
        <source>Writes a complete working folder with the sample theme into DIR: the program&apos;s
pictures and cfg.ini under cfg\, the theme under icons\ and ini\, the
placeholders under default_icons\</source>
        <translation>Writes a complete working folder with the sample theme into DIR: the program&apos;s
pictures and cfg.ini under cfg\, the theme under icons\ and ini\, the
placeholders under default_icons\</translation>
    </message>
    <message>
        <source>Writes a starter working folder into DIR: every picture as a labelled placeholder
at its standard size under icons\, the ini files at their defaults under ini\,
the program&apos;s pictures and cfg.ini under cfg\, the placeholders under
default_icons\, and pictures.txt, the list of all pictures with their sizes and screens</source>
        <translation>Writes a starter working folder into DIR: every picture as a labelled placeholder
at its standard size under icons\, the ini files at their defaults under ini\,
the program&apos;s pictures and cfg.ini under cfg\, the placeholders under
default_icons\, and pictures.txt, the list of all pictures with their sizes and screens</translation>
    </message>
    <message>
        <source>sample and template fill an existing DIR without deleting anything else in it, each file
written whole or not at all; their exit status: 0 done, 1 DIR cannot be written, 2 bad usage
</source>
        <translation>sample and template fill an existing DIR without deleting anything else in it, each file
written whole or not at all; their exit status: 0 done, 1 DIR cannot be written, 2 bad usage
</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>no command</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
</context>
</TS>
