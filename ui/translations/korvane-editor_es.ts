<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <translation>Acerca de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <translation>Emblema de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <translation>Programación: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <translation>Direcciones: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <translation>Editor de estados guardados</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <translation>Versión n.º&#xa0;%1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <translation>Gracias a %1 por encontrar dónde están los valores.</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <translation>Gracias a %1 por probar todas las versiones.</translation>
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
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <translation>Uso: %1 [opciones] [archivo]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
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
        <source>Please load a Korvane File or</source>
        <translation>Carga un archivo de Korvane</translation>
    </message>
    <message>
        <source>im gonna go Super Saiya-jin on your ass.</source>
        <translation>o me transformo en Super Saiyajin y te pateo el trasero.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation>No se puede leer el archivo «%1»: no tiene permiso para abrirlo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <translation>No se puede escribir en el archivo «%1»: es de solo lectura o no tiene permiso para modificarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <translation>«%1» es una carpeta, no un estado guardado.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <translation>«%1» no es un archivo normal, así que no puede ser un estado guardado.</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>Extraiga primero el estado guardado que contiene y luego cárguelo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too short to be a save state:</source>
        <translation>El archivo «%1» es demasiado corto para ser un estado guardado:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <translation>No se pudo guardar en el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <translation>No se pudo guardar en el archivo «%1»: otro programa lo truncó o cambió su tamaño mientras se guardaba.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <translation>El nombre «%1» contiene un carácter NUL, así que no designa ningún archivo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <translation>El archivo «%1» no empieza como un estado guardado.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>¿Cargarlo de todos modos?</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to another file than the one the editor loaded it from.</source>
        <translation>El nombre «%1» apunta ahora a un archivo distinto del que cargó el editor.</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>¿Guardar en él de todos modos los valores mostrados?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <translation>El archivo «%1» ha cambiado desde que el editor lo cargó o lo guardó por última vez: otro programa ha escrito en él.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <translation>El archivo «%1» está en otro equipo.</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>El editor solo abre estados guardados de este equipo.</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <translation>Un valor está fuera de rango, así que no se guardó nada en el archivo «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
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
        <source>Only some of the new values were saved:</source>
        <translation>Solo se guardó una parte de los nuevos valores:</translation>
    </message>
    <message>
        <source>%1: saved</source>
        <translation>%1: valor guardado</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <translation>%1: valor no guardado</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <extracomment>Two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>en formato %1 o %2</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <extracomment>The older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>en el antiguo formato de %1</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <extracomment>%1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>en el formato %1 de %2</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <extracomment>%1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>en el formato %2 del programa %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <extracomment>How the sentences &quot;it is compressed %1&quot; and &quot;it is an archive %1&quot; name a format (&quot;gzip&quot;, &quot;tar&quot;): the name stays as it is.</extracomment>
        <translation>en formato %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%2 names the format: &quot;in the tar format&quot;.</extracomment>
        <translation>El archivo «%1» no es un estado guardado: es un archivador %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%2 names the format: &quot;in the gzip format&quot;.</extracomment>
        <translation>El archivo «%1» no es un estado guardado: está comprimido %2.</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>Descomprímalo primero y luego cargue el estado guardado que contiene.</translation>
    </message>
    <message numerus="yes">
        <source>it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>%n is the file&apos;s size, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>ocupa %Ln byte, pero un estado guardado ocupa al menos %2 bytes.</numerusform>
            <numerusform>ocupa %Ln bytes, pero un estado guardado ocupa al menos %2 bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <translation>
            <numerusform>Al guardar se cambiaría %Ln byte en una posición fija del archivo, lo que dañaría cualquier otro tipo de archivo.</numerusform>
            <numerusform>Al guardar se cambiarían %Ln bytes en posiciones fijas del archivo, lo que dañaría cualquier otro tipo de archivo.</numerusform>
        </translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>%1, el máximo de PV del jugador 1</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <translation>%1, el mínimo de PV del jugador 1</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <translation>%1, el máximo de PV del jugador 2</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <translation>%1, el mínimo de PV del jugador 2</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <translation>%1, el máximo de alubias</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <translation>%1, el mínimo de alubias</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <translation>Menú %1</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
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
