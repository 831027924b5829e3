<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <extracomment>The window&apos;s name, as a screen reader says it.</extracomment>
        <translation>À propos de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <extracomment>What a screen reader says of the window&apos;s picture.</extracomment>
        <translation>Emblème de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes this window only; the program goes on.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <extracomment>A credit line: %1 is the person who wrote the program.</extracomment>
        <translation>Programmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <extracomment>A credit line: %1 is the person who found where in a save state the values lie (their byte offsets). Two e-mail rows follow lower down, so a word that could read as this person&apos;s addresses misleads.</extracomment>
        <translation>Analyse&#xa0;: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>The caption of the row with the makers&apos; web address.</extracomment>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <extracomment>The kind of program, shown under its name.</extracomment>
        <translation>Éditeur de sauvegardes</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <extracomment>A counter of the program&apos;s releases, this being the third; not the version, which the window shows above (&quot;v1.00&quot;).</extracomment>
        <translation>Publication nº&#xa0;%1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <extracomment>%1 is the person credited as &quot;Offsets&quot; above.</extracomment>
        <translation>Merci à %1 d’avoir repéré l’emplacement des valeurs.</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <extracomment>%1 is a person&apos;s first name.</extracomment>
        <translation>Merci à %1 d’avoir testé chaque version.</translation>
    </message>
    <message>
        <source>Email:</source>
        <extracomment>The caption of a row with an e-mail address.</extracomment>
        <translation>Courriel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>korvane::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Edits the Beans and the hit points of a Korvane - Quellmark save state.</source>
        <translation>Modifie les haricots et les points de vie d’une sauvegarde instantanée de Korvane - Quellmark.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The save state to open, as File &gt; Load would.</source>
        <translation>La sauvegarde instantanée à ouvrir (comme Fichier &gt; Charger).</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file in the usage line of --help, which may be left out.</extracomment>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;; the words in brackets are what may follow it.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options] [fichier]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;.</extracomment>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <extracomment>Follows &quot;korvane-editor: &quot; when more than one file was given; %1 is how many (2 or more).</extracomment>
        <translation>une seule sauvegarde instantanée à la fois, pas %1.</translation>
    </message>
</context>
<context>
    <name>korvane::EditorMessage</name>
    <message>
        <source>The file may not hold the new values.</source>
        <translation>Il se peut que le fichier ne contienne pas les nouvelles valeurs.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: vous n’avez pas l’autorisation de l’ouvrir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Impossible d’écrire dans le fichier «&#xa0;%1&#xa0;»&#xa0;: il est en lecture seule, ou vous n’avez pas l’autorisation de le modifier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <extracomment>%1 is the folder&apos;s name, as the user gave it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas une sauvegarde instantanée.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not open it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <extracomment>%1 is the name of a device, a pipe or a socket.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire, il ne peut donc pas s’agir d’une sauvegarde instantanée.</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>Extrayez-en d’abord la sauvegarde instantanée, puis chargez-la.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not read it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not write it, a phrase that ends the sentence (&quot;there is no space left on the disk&quot;).</extracomment>
        <translation>L’enregistrement dans le fichier «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>L’enregistrement dans le fichier «&#xa0;%1&#xa0;» a échoué&#xa0;: un autre programme l’a tronqué ou en a changé la longueur pendant l’enregistrement.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <extracomment>%1 is the name given, with the NUL shown as a symbol.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» contient un caractère NUL, il ne désigne donc aucun fichier.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <extracomment>%1 is the file&apos;s name. A question follows two lines below.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne commence pas comme une sauvegarde instantanée.</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>Le charger quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>Y enregistrer quand même les valeurs affichées&#xa0;?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» a changé depuis que l’éditeur l’a chargé ou enregistré pour la dernière fois&#xa0;: un autre programme y a écrit.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <extracomment>%1 is the address dropped onto the window (file://host/...).</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» se trouve sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>L’éditeur n’ouvre que les sauvegardes instantanées de cet ordinateur.</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Une valeur est hors limites, rien n’a donc été enregistré dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The file holds the new values, but they may not have reached the disk.</source>
        <translation>Le fichier contient les nouvelles valeurs, mais elles n’ont peut-être pas été écrites sur le disque.</translation>
    </message>
    <message>
        <source>%1: saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the word must agree with.</extracomment>
        <translation>%1&#xa0;: valeur enregistrée</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the words must agree with.</extracomment>
        <translation>%1&#xa0;: valeur non enregistrée</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the archive&apos;s format, as the phrases &quot;in the %1 format&quot; (archive) word it: &quot;in the tar format&quot;.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une sauvegarde instantanée&#xa0;: c’est une archive %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the compression&apos;s format, as the phrases &quot;in the %1 format&quot; (compressed) word it: &quot;in the gzip format&quot;.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une sauvegarde instantanée&#xa0;: il est compressé %2.</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>Décompressez-le d’abord, puis chargez la sauvegarde instantanée qu’il contient.</translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <extracomment>%n is how many bytes Save would change (5); &quot;it&quot; is the file named in the line above.</extracomment>
        <translation>
            <numerusform>L’enregistrement y modifierait %Ln&#xa0;octet à un emplacement fixe, ce qui endommagerait tout autre type de fichier.</numerusform>
            <numerusform>L’enregistrement y modifierait %Ln&#xa0;octets à des emplacements fixes, ce qui endommagerait tout autre type de fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only some of the new values were saved.</source>
        <translation>Seule une partie des nouvelles valeurs a été enregistrée.</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>au format %1 ou %2</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>compressed</comment>
        <translation>au format %1 ou %2</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: the older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>dans l’ancien format %1</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>compressed</comment>
        <translation>dans l’ancien format %1</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>au format %1 de %2</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>compressed</comment>
        <translation>au format %1 de %2</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>au format %2 du programme %1</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>compressed</comment>
        <translation>au format %2 du programme %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is its name (&quot;tar&quot;, &quot;ZIP&quot;), which stays as it is.</extracomment>
        <translation>au format %1</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>compressed</comment>
        <translation>au format %1</translation>
    </message>
    <message>
        <source>there is no space left on the disk</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>il ne reste plus d’espace libre sur le disque</translation>
    </message>
    <message>
        <source>the disk or its connection reported an input/output error</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>le disque ou sa connexion a signalé une erreur d’entrée-sortie</translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>le disque qui le contient est en lecture seule</translation>
    </message>
    <message>
        <source>you don&apos;t have permission to do that</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>vous n’avez pas l’autorisation de le faire</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>le fichier n’existe plus</translation>
    </message>
    <message>
        <source>the file is too large for the system</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>le fichier est trop volumineux pour le système</translation>
    </message>
    <message>
        <source>the system interrupted it</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>le système a interrompu l’opération</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>One sentence over two lines: %1 is the file&apos;s name, %n its size in bytes, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop petit pour être une sauvegarde instantanée&#xa0;:
il fait %Ln&#xa0;octet, alors qu’une sauvegarde instantanée en fait au moins %2.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;» est trop petit pour être une sauvegarde instantanée&#xa0;:
il fait %Ln&#xa0;octets, alors qu’une sauvegarde instantanée en fait au moins %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please load a Korvane File or
im gonna go Super Saiya-jin on your ass.</source>
        <extracomment>What File &gt; Load says when no file was chosen: a joke between players, one sentence over two lines, rough and informal.</extracomment>
        <translation>Charge un fichier Korvane,
sinon je passe en Super Saïyen et je te botte les fesses&#xa0;!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to a different file from the one the editor loaded.</source>
        <extracomment>%1 is the file&apos;s name: a link changed, or another file was renamed over it, since the editor loaded it.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» désigne désormais un autre fichier que celui que l’éditeur a chargé.</translation>
    </message>
</context>
<context>
    <name>korvane::EditorWindow</name>
    <message>
        <source>Loaded %1.</source>
        <extracomment>Told to a screen reader once File &gt; Load has shown a save state&apos;s values; %1 is the file&apos;s name without its folder.</extracomment>
        <translation>%1 chargé.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>Told to a screen reader once File &gt; Save has written the values shown.</extracomment>
        <translation>Enregistré.</translation>
    </message>
</context>
<context>
    <name>korvane::FieldBox</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A box&apos;s range as a screen reader says it after its value: %1 is the least value, %2 the greatest (&quot;1 to 32767&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>korvane::MainForm</name>
    <message>
        <source>Save state values</source>
        <translation>Valeurs de la sauvegarde instantanée</translation>
    </message>
    <message>
        <source>Korvane - Quellmark picture</source>
        <translation>Image de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s entry that opens the window about the program.</extracomment>
        <translation>À propos de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>Player 1 HP</source>
        <translation>PV du joueur 1</translation>
    </message>
    <message>
        <source>Player 2 HP</source>
        <translation>PV du joueur 2</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>Haricots</translation>
    </message>
    <message>
        <source>%1, the most Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, le maximum de PV du joueur 1</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1, le minimum de PV du joueur 1</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, le maximum de PV du joueur 2</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1, le minimum de PV du joueur 2</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, le nombre maximal de haricots</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1, le nombre minimal de haricots</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said by a screen reader as a menu opens: %1 is the menu&apos;s name (&quot;File&quot;, &quot;Help&quot;), without its access key.</extracomment>
        <translation>Menu %1</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <extracomment>The Open dialog&apos;s title: the game&apos;s name stays as it is, and a title begins with its words, not with the pattern.</extracomment>
        <translation>Ouvrir un fichier .zs* de Korvane - Quellmark</translation>
    </message>
    <message>
        <source>ZSNES Save State (*.zs*)</source>
        <extracomment>The patterns in parentheses stay as they are.</extracomment>
        <translation>Sauvegarde instantanée ZSNES (*.zs*)</translation>
    </message>
    <message>
        <source>ZSNES save state</source>
        <extracomment>The Open dialog&apos;s Type column for a save state, as the desktop&apos;s file type describes one.</extracomment>
        <translation>sauvegarde instantanée ZSNES</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The Open dialog&apos;s Type column for a folder, where the desktop has no word of its own in the user&apos;s language.</extracomment>
        <translation>dossier</translation>
    </message>
</context>
<context>
    <name>korvane::PlatformFailure</name>
    <message>
        <source>cannot open a window: this is a Wayland session and Qt&apos;s Wayland plugin is missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), or start the editor in an X11 session.</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: il s’agit d’une session Wayland et le greffon Wayland de Qt est absent. Installez le paquet qt6-wayland (sudo apt-get install qt6-wayland) ou lancez l’éditeur dans une session X11.</translation>
    </message>
    <message>
        <source>cannot open a window: no display was found. Start the editor from a desktop session, where DISPLAY or WAYLAND_DISPLAY names the display.</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: aucun affichage n’a été trouvé. Lancez l’éditeur depuis une session de bureau, où DISPLAY ou WAYLAND_DISPLAY désigne l’affichage.</translation>
    </message>
    <message>
        <source>cannot open a window: the display could not be reached (Qt says why above).</source>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: l’affichage n’a pas pu être atteint (Qt en donne la raison ci-dessus).</translation>
    </message>
</context>
</TS>
