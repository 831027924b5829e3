<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits the Beans and the hit points of a Korvane - Quellmark save state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save state to open, as File &gt; Load would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::EditorMessage</name>
    <message>
        <source>The file may not hold the new values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please load a Korvane File or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im gonna go Super Saiya-jin on your ass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is packed in the %2 format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too short to be a save state:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1 bytes long, and a save state is at least %2 bytes long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save would change %1 bytes at fixed places in it, which damages any other kind of file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to another file than the one the editor loaded it from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::FieldBox</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::MainForm</name>
    <message>
        <source>Save state values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane - Quellmark picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1 HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2 HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSNES Save State (*.zs*)|*.zs*|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::PlatformFailure</name>
    <message>
        <source>cannot open a window: this is a Wayland session and Qt&apos;s Wayland plugin is missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), or start the editor in an X11 session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: no display was found. Start the editor from a desktop session, where DISPLAY or WAYLAND_DISPLAY names the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: the display could not be reached (Qt says why above).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
