<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>korvane::EditorMessage</name>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <extracomment>%n is how many bytes Save would change (5); &quot;it&quot; is the file named in the line above.</extracomment>
        <translation>
            <numerusform>Save would change %Ln byte at fixed places in it, which damages any other kind of file.</numerusform>
            <numerusform>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>One sentence over two lines: %1 is the file&apos;s name, %n its size in bytes, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>The file &quot;%1&quot; is too short to be a save state:
it is %Ln byte long, and a save state is at least %2 bytes long.</numerusform>
            <numerusform>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</numerusform>
        </translation>
    </message>
</context>
</TS>
