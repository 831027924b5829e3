<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <extracomment>The window&apos;s name, as a screen reader says it.</extracomment>
        <translation>Acerca de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <extracomment>What a screen reader says of the window&apos;s picture.</extracomment>
        <translation>Emblema de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes this window only; the program goes on.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <extracomment>A credit line: %1 is the person who wrote the program.</extracomment>
        <translation>Programación: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <extracomment>A credit line: %1 is the person who found where in a save state the values lie (their byte offsets). Two e-mail rows follow lower down, so a word that could read as this person&apos;s addresses misleads.</extracomment>
        <translation>Análisis: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>The caption of the row with the makers&apos; web address.</extracomment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <extracomment>The kind of program, shown under its name.</extracomment>
        <translation>Editor de estados guardados</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <extracomment>A counter of the program&apos;s releases, this being the third; not the version, which the window shows above (&quot;v1.00&quot;).</extracomment>
        <translation>Publicación n.º %1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <extracomment>%1 is the person credited as &quot;Offsets&quot; above.</extracomment>
        <translation>Gracias a %1 por encontrar dónde están los valores.</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <extracomment>%1 is a person&apos;s first name.</extracomment>
        <translation>Gracias a %1 por probar todas las versiones.</translation>
    </message>
    <message>
        <source>Email:</source>
        <extracomment>The caption of a row with an e-mail address.</extracomment>
        <translation>Correo:</translation>
    </message>
</context>
<context>
    <name>korvane::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Edits the Beans and the hit points of a Korvane - Quellmark save state.</source>
        <translation>Edita las alubias y los puntos de vida de un estado guardado de Korvane - Quellmark.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The save state to open, as File &gt; Load would.</source>
        <translation>El estado guardado que se abrirá, como con Archivo &gt; Cargar.</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file in the usage line of --help, which may be left out.</extracomment>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;; the words in brackets are what may follow it.</extracomment>
        <translation>Uso: %1 [opciones] [archivo]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;.</extracomment>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <extracomment>Follows &quot;korvane-editor: &quot; when more than one file was given; %1 is how many (2 or more).</extracomment>
        <translation>un solo estado guardado a la vez, no %1.</translation>
    </message>
</context>
<context>
    <name>korvane::EditorMessage</name>
    <message>
        <source>The file may not hold the new values.</source>
        <translation>Puede que el archivo no contenga los nuevos valores.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>No se puede leer el archivo «%1»: no tiene permiso para abrirlo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>No se puede escribir en el archivo «%1»: es de solo lectura o no tiene permiso para modificarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <extracomment>%1 is the folder&apos;s name, as the user gave it.</extracomment>
        <translation>«%1» es una carpeta, no un estado guardado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not open it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <extracomment>%1 is the name of a device, a pipe or a socket.</extracomment>
        <translation>«%1» no es un archivo normal, así que no puede ser un estado guardado.</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>Extraiga primero el estado guardado que contiene y luego cárguelo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not read it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>No se pudo leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not write it, a phrase that ends the sentence (&quot;there is no space left on the disk&quot;).</extracomment>
        <translation>No se pudo guardar en el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>No se pudo guardar en el archivo «%1»: otro programa lo truncó o cambió su tamaño mientras se guardaba.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <extracomment>%1 is the name given, with the NUL shown as a symbol.</extracomment>
        <translation>El nombre «%1» contiene un carácter NUL, así que no designa ningún archivo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <extracomment>%1 is the file&apos;s name. A question follows two lines below.</extracomment>
        <translation>El archivo «%1» no empieza como un estado guardado.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>¿Cargarlo de todos modos?</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>¿Guardar de todos modos los valores mostrados en este archivo?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>El archivo «%1» ha cambiado desde que el editor lo cargó o lo guardó por última vez: otro programa ha escrito en él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <extracomment>%1 is the address dropped onto the window (file://host/...).</extracomment>
        <translation>El archivo «%1» está en otro equipo.</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>El editor solo abre estados guardados de este equipo.</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Un valor está fuera de rango, así que no se guardó nada en el archivo «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>No se puede usar el archivo «%1».</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
    <message>
        <source>The file holds the new values, but they may not have reached the disk.</source>
        <translation>El archivo contiene los nuevos valores, pero puede que no hayan llegado a escribirse en el disco.</translation>
    </message>
    <message>
        <source>%1: saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the word must agree with.</extracomment>
        <translation>%1: valor guardado</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the words must agree with.</extracomment>
        <translation>%1: valor no guardado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the archive&apos;s format, as the phrases &quot;in the %1 format&quot; (archive) word it: &quot;in the tar format&quot;.</extracomment>
        <translation>El archivo «%1» no es un estado guardado: es un archivador %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the compression&apos;s format, as the phrases &quot;in the %1 format&quot; (compressed) word it: &quot;in the gzip format&quot;.</extracomment>
        <translation>El archivo «%1» no es un estado guardado: está comprimido %2.</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>Descomprímalo primero y luego cargue el estado guardado que contiene.</translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <extracomment>%n is how many bytes Save would change (5); &quot;it&quot; is the file named in the line above.</extracomment>
        <translation>
            <numerusform>Al guardar se cambiaría %Ln byte en una posición fija del archivo, lo que dañaría cualquier otro tipo de archivo.</numerusform>
            <numerusform>Al guardar se cambiarían %Ln bytes en posiciones fijas del archivo, lo que dañaría cualquier otro tipo de archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only some of the new values were saved.</source>
        <translation>Solo se guardó una parte de los nuevos valores.</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>en formato %1 o %2</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>compressed</comment>
        <translation>en formato %1 o %2</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: the older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>en el antiguo formato %1</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>compressed</comment>
        <translation>en el antiguo formato %1</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>en el formato %1 de %2</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>compressed</comment>
        <translation>en el formato %1 de %2</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>en el formato %2 del programa %1</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>compressed</comment>
        <translation>en el formato %2 del programa %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is its name (&quot;tar&quot;, &quot;ZIP&quot;), which stays as it is.</extracomment>
        <translation>en formato %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>compressed</comment>
        <translation>en formato %1</translation>
    </message>
    <message>
        <source>there is no space left on the disk</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>no queda espacio libre en el disco</translation>
    </message>
    <message>
        <source>the disk or its connection reported an input/output error</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>el disco o su conexión informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>el disco que lo contiene es de solo lectura</translation>
    </message>
    <message>
        <source>you don&apos;t have permission to do that</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>no tiene permiso para hacerlo</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>el archivo ya no existe</translation>
    </message>
    <message>
        <source>the file is too large for the system</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>el archivo es demasiado grande para el sistema</translation>
    </message>
    <message>
        <source>the system interrupted it</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>el sistema interrumpió la operación</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>One sentence over two lines: %1 is the file&apos;s name, %n its size in bytes, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>El archivo «%1» es demasiado pequeño para ser un estado guardado:
ocupa %Ln byte, pero un estado guardado ocupa al menos %2 bytes.</numerusform>
            <numerusform>El archivo «%1» es demasiado pequeño para ser un estado guardado:
ocupa %Ln bytes, pero un estado guardado ocupa al menos %2 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please load a Korvane File or
im gonna go Super Saiya-jin on your ass.</source>
        <extracomment>What File &gt; Load says when no file was chosen: a joke between players, one sentence over two lines, rough and informal.</extracomment>
        <translation>Carga un archivo de Korvane
o me transformo en Super Saiyajin y te pateo el trasero.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to a different file from the one the editor loaded.</source>
        <extracomment>%1 is the file&apos;s name: a link changed, or another file was renamed over it, since the editor loaded it.</extracomment>
        <translation>El nombre «%1» apunta ahora a un archivo distinto del que cargó el editor.</translation>
    </message>
</context>
<context>
    <name>korvane::EditorWindow</name>
    <message>
        <source>Loaded %1.</source>
        <extracomment>Told to a screen reader once File &gt; Load has shown a save state&apos;s values; %1 is the file&apos;s name without its folder.</extracomment>
        <translation>Se ha cargado %1.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>Told to a screen reader once File &gt; Save has written the values shown.</extracomment>
        <translation>Se ha guardado.</translation>
    </message>
</context>
<context>
    <name>korvane::FieldBox</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A box&apos;s range as a screen reader says it after its value: %1 is the least value, %2 the greatest (&quot;1 to 32767&quot;).</extracomment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>korvane::MainForm</name>
    <message>
        <source>Save state values</source>
        <translation>Valores del estado guardado</translation>
    </message>
    <message>
        <source>Korvane - Quellmark picture</source>
        <translation>Imagen de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s entry that opens the window about the program.</extracomment>
        <translation>Acerca de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Player 1 HP</source>
        <translation>PV del jugador 1</translation>
    </message>
    <message>
        <source>Player 2 HP</source>
        <translation>PV del jugador 2</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>Alubias</translation>
    </message>
    <message>
        <source>%1, the most Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, el máximo de PV del jugador 1</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, el mínimo de PV del jugador 1</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, el máximo de PV del jugador 2</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, el mínimo de PV del jugador 2</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, el máximo de alubias</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, el mínimo de alubias</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said by a screen reader as a menu opens: %1 is the menu&apos;s name (&quot;File&quot;, &quot;Help&quot;), without its access key.</extracomment>
        <translation>Menú %1</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <extracomment>The Open dialog&apos;s title: the game&apos;s name stays as it is, and a title begins with its words, not with the pattern.</extracomment>
        <translation>Abrir un archivo .zs* de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>ZSNES Save State (*.zs*)</source>
        <extracomment>The patterns in parentheses stay as they are.</extracomment>
        <translation>Estado guardado de ZSNES (*.zs*)</translation>
    </message>
    <message>
        <source>ZSNES save state</source>
        <extracomment>The Open dialog&apos;s Type column for a save state, as the desktop&apos;s file type describes one.</extracomment>
        <translation>estado guardado de ZSNES</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The Open dialog&apos;s Type column for a folder, where the desktop has no word of its own in the user&apos;s language.</extracomment>
        <translation>carpeta</translation>
    </message>
</context>
<context>
    <name>korvane::PlatformFailure</name>
    <message>
        <source>cannot open a window: this is a Wayland session and Qt&apos;s Wayland plugin is missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), or start the editor in an X11 session.</source>
        <translation>no se puede abrir una ventana: se trata de una sesión de Wayland y falta el complemento Wayland de Qt. Instale el paquete qt6-wayland (sudo apt-get install qt6-wayland) o inicie el editor en una sesión X11.</translation>
    </message>
    <message>
        <source>cannot open a window: no display was found. Start the editor from a desktop session, where DISPLAY or WAYLAND_DISPLAY names the display.</source>
        <translation>no se puede abrir una ventana: no se encontró ninguna pantalla. Inicie el editor desde una sesión de escritorio, donde DISPLAY o WAYLAND_DISPLAY indica la pantalla.</translation>
    </message>
    <message>
        <source>cannot open a window: the display could not be reached (Qt says why above).</source>
        <translation>no se puede abrir una ventana: no se pudo acceder a la pantalla (Qt indica el motivo arriba).</translation>
    </message>
</context>
</TS>
