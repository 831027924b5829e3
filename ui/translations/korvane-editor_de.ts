<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <extracomment>The window&apos;s name, as a screen reader says it.</extracomment>
        <translation>Über Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <extracomment>What a screen reader says of the window&apos;s picture.</extracomment>
        <translation>Emblem von Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes this window only; the program goes on.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <extracomment>A credit line: %1 is the person who wrote the program.</extracomment>
        <translation>Programmierung: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <extracomment>A credit line: %1 is the person who found where in a save state the values lie (their byte offsets). Two e-mail rows follow lower down, so a word that could read as this person&apos;s addresses misleads.</extracomment>
        <translation>Offsets: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>The caption of the row with the makers&apos; web address.</extracomment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <extracomment>The kind of program, shown under its name.</extracomment>
        <translation>Speicherstand-Editor</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <extracomment>A counter of the program&apos;s releases, this being the third; not the version, which the window shows above (&quot;v1.00&quot;).</extracomment>
        <translation>Release Nr. %1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <extracomment>%1 is the person credited as &quot;Offsets&quot; above.</extracomment>
        <translation>Danke an %1 fürs Aufspüren der Werte in der Datei.</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <extracomment>%1 is a person&apos;s first name.</extracomment>
        <translation>Danke an %1 fürs Testen jedes Releases.</translation>
    </message>
    <message>
        <source>Email:</source>
        <extracomment>The caption of a row with an e-mail address.</extracomment>
        <translation>E-Mail:</translation>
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
        <extracomment>The file in the usage line of --help, which may be left out.</extracomment>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;; the words in brackets are what may follow it.</extracomment>
        <translation>Aufruf: %1 [Optionen] [Datei]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;.</extracomment>
        <translation>Mehr erfahren Sie mit „%1 --help“.</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <extracomment>Follows &quot;korvane-editor: &quot; when more than one file was given; %1 is how many (2 or more).</extracomment>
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
        <source>The file &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Die Datei „%1“ kann nicht gelesen werden: Sie haben keine Berechtigung, sie zu öffnen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>In die Datei „%1“ kann nicht geschrieben werden: sie ist schreibgeschützt, oder Sie haben keine Berechtigung, sie zu ändern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <extracomment>%1 is the folder&apos;s name, as the user gave it.</extracomment>
        <translation>„%1“ ist ein Ordner, kein Speicherstand.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not open it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <extracomment>%1 is the name of a device, a pipe or a socket.</extracomment>
        <translation>„%1“ ist keine reguläre Datei und kann daher kein Speicherstand sein.</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>Entpacken Sie sie zuerst und laden Sie dann den darin enthaltenen Speicherstand.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not read it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not write it, a phrase that ends the sentence (&quot;there is no space left on the disk&quot;).</extracomment>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: Ein anderes Programm hat sie während des Speicherns gekürzt oder ihre Länge geändert.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <extracomment>%1 is the name given, with the NUL shown as a symbol.</extracomment>
        <translation>Der Name „%1“ enthält ein NUL-Zeichen und bezeichnet daher keine Datei.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <extracomment>%1 is the file&apos;s name. A question follows two lines below.</extracomment>
        <translation>Die Datei „%1“ beginnt nicht wie ein Speicherstand.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>Trotzdem laden?</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>Die angezeigten Werte trotzdem darin speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Die Datei „%1“ hat sich geändert, seit der Editor sie geladen oder zuletzt gespeichert hat: Ein anderes Programm hat hineingeschrieben.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <extracomment>%1 is the address dropped onto the window (file://host/...).</extracomment>
        <translation>Die Datei „%1“ liegt auf einem anderen Computer.</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>Der Editor öffnet nur Speicherstände auf diesem Computer.</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Ein Wert liegt außerhalb seines Bereichs, daher wurde nichts in der Datei „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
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
        <source>%1: saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the word must agree with.</extracomment>
        <translation>%1: gespeichert</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the words must agree with.</extracomment>
        <translation>%1: nicht gespeichert</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the archive&apos;s format, as the phrases &quot;in the %1 format&quot; (archive) word it: &quot;in the tar format&quot;.</extracomment>
        <translation>Die Datei „%1“ ist kein Speicherstand, sondern ein Archiv %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the compression&apos;s format, as the phrases &quot;in the %1 format&quot; (compressed) word it: &quot;in the gzip format&quot;.</extracomment>
        <translation>Die Datei „%1“ ist kein Speicherstand, sondern %2 komprimiert.</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>Dekomprimieren Sie sie zuerst und laden Sie dann den darin enthaltenen Speicherstand.</translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <extracomment>%n is how many bytes Save would change (5); &quot;it&quot; is the file named in the line above.</extracomment>
        <translation>
            <numerusform>Beim Speichern würde darin %Ln Byte an einer festen Stelle geändert; jede andere Art von Datei würde dadurch beschädigt.</numerusform>
            <numerusform>Beim Speichern würden darin %Ln Byte an festen Stellen geändert; jede andere Art von Datei würde dadurch beschädigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only some of the new values were saved.</source>
        <translation>Nur ein Teil der neuen Werte wurde gespeichert.</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>im %1- oder %2-Format</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>compressed</comment>
        <translation>mit %1 oder %2</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: the older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>im alten %1-Format</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>compressed</comment>
        <translation>im alten %1-Format</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>im %1-Format von %2</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>compressed</comment>
        <translation>im %1-Format von %2</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>im %2-Format des Programms %1</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>compressed</comment>
        <translation>im %2-Format des Programms %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is its name (&quot;tar&quot;, &quot;ZIP&quot;), which stays as it is.</extracomment>
        <translation>im %1-Format</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>compressed</comment>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>there is no space left on the disk</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Auf dem Datenträger ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>the disk or its connection reported an input/output error</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Der Datenträger oder seine Verbindung hat einen Ein-/Ausgabefehler gemeldet</translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Der Datenträger, auf dem sie liegt, kann nur gelesen werden</translation>
    </message>
    <message>
        <source>you don&apos;t have permission to do that</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Sie haben keine Berechtigung dazu</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Die Datei existiert nicht mehr</translation>
    </message>
    <message>
        <source>the file is too large for the system</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Die Datei ist zu groß für das System</translation>
    </message>
    <message>
        <source>the system interrupted it</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>Das System hat den Vorgang unterbrochen</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>One sentence over two lines: %1 is the file&apos;s name, %n its size in bytes, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>Die Datei „%1“ ist zu klein für einen Speicherstand:
Sie ist %Ln Byte groß, ein Speicherstand mindestens %2 Byte.</numerusform>
            <numerusform>Die Datei „%1“ ist zu klein für einen Speicherstand:
Sie ist %Ln Byte groß, ein Speicherstand mindestens %2 Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please load a Korvane File or
im gonna go Super Saiya-jin on your ass.</source>
        <extracomment>What File &gt; Load says when no file was chosen: a joke between players, one sentence over two lines, rough and informal.</extracomment>
        <translation>Lad endlich eine Korvane-Datei,
sonst werd ich zum Super-Saiyajin und mach dich platt!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to a different file from the one the editor loaded.</source>
        <extracomment>%1 is the file&apos;s name: a link changed, or another file was renamed over it, since the editor loaded it.</extracomment>
        <translation>Der Name „%1“ verweist jetzt auf eine andere Datei als die, die der Editor geladen hat.</translation>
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
        <extracomment>A box&apos;s range as a screen reader says it after its value: %1 is the least value, %2 the greatest (&quot;1 to 32767&quot;).</extracomment>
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
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s entry that opens the window about the program.</extracomment>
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
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, der Höchstwert der LP von Spieler 1</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, der Mindestwert der LP von Spieler 1</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, der Höchstwert der LP von Spieler 2</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, der Mindestwert der LP von Spieler 2</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, der Höchstwert der Bohnen</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, der Mindestwert der Bohnen</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said by a screen reader as a menu opens: %1 is the menu&apos;s name (&quot;File&quot;, &quot;Help&quot;), without its access key.</extracomment>
        <translation>Menü „%1“</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <extracomment>The Open dialog&apos;s title: the game&apos;s name stays as it is, and a title begins with its words, not with the pattern.</extracomment>
        <translation>Speicherstand von Korvane - Quellmark öffnen (.zs*)</translation>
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
