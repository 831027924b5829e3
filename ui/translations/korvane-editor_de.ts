<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <translation>Über Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <translation>Emblem von Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>Programmierung: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <translation>Offsets: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Mail: </translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <translation>Speicherstand-Editor</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <translation>Release Nr. %1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <translation>Danke an %1 fürs Aufspüren der Werte in der Datei.</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <translation>Danke an %1 fürs Testen jedes Releases.</translation>
    </message>
</context>
<context>
    <name>korvane::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Edits the Beans and the hit points of a Korvane - Quellmark save state.</source>
        <translation>Bearbeitet die Bohnen und die Lebenspunkte eines Speicherstands von Korvane - Quellmark.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The save state to open, as File &gt; Load would.</source>
        <translation>Der zu öffnende Speicherstand, wie mit Datei &gt; Laden.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr erfahren Sie mit „%1 --help“.</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <translation>nur ein Speicherstand auf einmal, nicht %1.</translation>
    </message>
</context>
<context>
    <name>korvane::EditorMessage</name>
    <message>
        <source>The file may not hold the new values.</source>
        <translation>Die Datei enthält die neuen Werte möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Please load a Korvane File or</source>
        <translation>Lad endlich eine Korvane-Datei,</translation>
    </message>
    <message>
        <source>im gonna go Super Saiya-jin on your ass.</source>
        <translation>sonst werd ich zum Super-Saiyajin und mach dich platt!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: Sie haben keine Berechtigung, sie zu öffnen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <translation>In die Datei „%1“ kann nicht geschrieben werden: Sie ist schreibgeschützt, oder Sie haben keine Berechtigung, sie zu ändern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <translation>„%1“ ist ein Ordner, kein Speicherstand.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <translation>„%1“ ist keine reguläre Datei und kann daher kein Speicherstand sein.</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>Entpacken Sie sie zuerst und laden Sie dann den darin enthaltenen Speicherstand.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too short to be a save state:</source>
        <translation>Die Datei „%1“ ist zu kurz für einen Speicherstand:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: Ein anderes Programm hat sie während des Speicherns gekürzt oder ihre Länge geändert.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <translation>Der Name „%1“ enthält ein NUL-Zeichen und bezeichnet daher keine Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <translation>Die Datei „%1“ beginnt nicht wie ein Speicherstand.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>Trotzdem laden?</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to another file than the one the editor loaded it from.</source>
        <translation>Der Name „%1“ verweist jetzt auf eine andere Datei als beim Laden.</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>Die angezeigten Werte trotzdem darin speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <translation>Die Datei „%1“ hat sich geändert, seit der Editor sie geladen oder zuletzt gespeichert hat: Ein anderes Programm hat hineingeschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <translation>Die Datei „%1“ liegt auf einem anderen Computer.</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>Der Editor öffnet nur Speicherstände auf diesem Computer.</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <translation>Ein Wert liegt außerhalb seines Bereichs, daher wurde nichts in der Datei „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <translation>Die Datei „%1“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The file holds the new values, but they may not have reached the disk.</source>
        <translation>Die Datei enthält die neuen Werte, doch sie wurden möglicherweise nicht auf den Datenträger geschrieben.</translation>
    </message>
    <message>
        <source>Only some of the new values were saved:</source>
        <translation>Nur ein Teil der neuen Werte wurde gespeichert:</translation>
    </message>
    <message>
        <source>%1: saved</source>
        <translation>%1: gespeichert</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <translation>%1: nicht gespeichert</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <extracomment>Two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>im Format %1 oder %2</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <extracomment>The older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>im alten Format von %1</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <extracomment>%1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>im Format %1 von %2</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <extracomment>%1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>im Format %2 des Programms %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <extracomment>How the sentences &quot;it is compressed %1&quot; and &quot;it is an archive %1&quot; name a format (&quot;gzip&quot;, &quot;tar&quot;): the name stays as it is.</extracomment>
        <translation>im Format %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%2 names the format: &quot;in the tar format&quot;.</extracomment>
        <translation>Die Datei „%1“ ist kein Speicherstand: Sie ist ein Archiv %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%2 names the format: &quot;in the gzip format&quot;.</extracomment>
        <translation>Die Datei „%1“ ist kein Speicherstand: Sie ist %2 komprimiert.</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>Dekomprimieren Sie sie zuerst und laden Sie dann den darin enthaltenen Speicherstand.</translation>
    </message>
    <message numerus="yes">
        <source>it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>%n is the file&apos;s size, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>Die Datei ist %Ln Byte lang, ein Speicherstand mindestens %2 Byte.</numerusform>
            <numerusform>Die Datei ist %Ln Byte lang, ein Speicherstand mindestens %2 Byte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <translation>
            <numerusform>Beim Speichern würde darin %Ln Byte an einer festen Stelle geändert; jede andere Art von Datei würde dadurch beschädigt.</numerusform>
            <numerusform>Beim Speichern würden darin %Ln Byte an festen Stellen geändert; jede andere Art von Datei würde dadurch beschädigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::EditorWindow</name>
    <message>
        <source>Loaded %1.</source>
        <extracomment>Told to a screen reader once File &gt; Load has shown a save state&apos;s values; %1 is the file&apos;s name without its folder.</extracomment>
        <translation>%1 geladen.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>Told to a screen reader once File &gt; Save has written the values shown.</extracomment>
        <translation>Gespeichert.</translation>
    </message>
</context>
<context>
    <name>korvane::FieldBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>korvane::MainForm</name>
    <message>
        <source>Save state values</source>
        <translation>Werte des Speicherstands</translation>
    </message>
    <message>
        <source>Korvane - Quellmark picture</source>
        <translation>Bild von Korvane - Quellmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Korvane</translation>
    </message>
    <message>
        <source>Player 1 HP</source>
        <translation>Spieler 1 LP</translation>
    </message>
    <message>
        <source>Player 2 HP</source>
        <translation>Spieler 2 LP</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>Bohnen</translation>
    </message>
    <message>
        <source>%1, the most Player 1 HP can hold</source>
        <translation>%1, der Höchstwert für Spieler 1 LP</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <translation>%1, der Mindestwert für Spieler 1 LP</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <translation>%1, der Höchstwert für Spieler 2 LP</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <translation>%1, der Mindestwert für Spieler 2 LP</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <translation>%1, der Höchstwert für Bohnen</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <translation>%1, der Mindestwert für Bohnen</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <translation>Menü „%1“</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <translation>.zs*-Datei von Korvane - Quellmark öffnen</translation>
    </message>
    <message>
        <source>ZSNES Save State (*.zs*)</source>
        <extracomment>The patterns in parentheses stay as they are.</extracomment>
        <translation>ZSNES-Speicherstand (*.zs*)</translation>
    </message>
    <message>
        <source>ZSNES save state</source>
        <extracomment>The Open dialog&apos;s Type column for a save state, as the desktop&apos;s file type describes one.</extracomment>
        <translation>ZSNES-Speicherstand</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The Open dialog&apos;s Type column for a folder, where the desktop has no word of its own in the user&apos;s language.</extracomment>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>korvane::PlatformFailure</name>
    <message>
        <source>cannot open a window: this is a Wayland session and Qt&apos;s Wayland plugin is missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), or start the editor in an X11 session.</source>
        <translation>kann kein Fenster öffnen: Dies ist eine Wayland-Sitzung, und das Wayland-Plugin von Qt fehlt. Installieren Sie das Paket qt6-wayland (sudo apt-get install qt6-wayland) oder starten Sie den Editor in einer X11-Sitzung.</translation>
    </message>
    <message>
        <source>cannot open a window: no display was found. Start the editor from a desktop session, where DISPLAY or WAYLAND_DISPLAY names the display.</source>
        <translation>kann kein Fenster öffnen: Es wurde keine Anzeige gefunden. Starten Sie den Editor aus einer Desktop-Sitzung, in der DISPLAY oder WAYLAND_DISPLAY die Anzeige angibt.</translation>
    </message>
    <message>
        <source>cannot open a window: the display could not be reached (Qt says why above).</source>
        <translation>kann kein Fenster öffnen: Die Anzeige war nicht erreichbar (Qt nennt oben den Grund).</translation>
    </message>
</context>
</TS>
