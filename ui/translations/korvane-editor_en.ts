<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>korvane::EditorMessage</name>
    <message numerus="yes">
        <source>it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>%n is the file&apos;s size, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>it is %Ln byte long, and a save state is at least %2 bytes long.</numerusform>
            <numerusform>it is %Ln bytes long, and a save state is at least %2 bytes long.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <translation>
            <numerusform>Save would change %Ln byte at fixed places in it, which damages any other kind of file.</numerusform>
            <numerusform>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</numerusform>
        </translation>
    </message>
</context>
</TS>
