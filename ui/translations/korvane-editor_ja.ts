<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>korvane::AboutBox</name>
    <message>
        <source>About Korvane - Quellmark</source>
        <extracomment>The window&apos;s name, as a screen reader says it.</extracomment>
        <translation>Korvane - Quellmark について</translation>
    </message>
    <message>
        <source>Korvane - Quellmark emblem</source>
        <extracomment>What a screen reader says of the window&apos;s picture.</extracomment>
        <translation>Korvane - Quellmark のエンブレム</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that closes this window only; the program goes on.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Programming: %1</source>
        <extracomment>A credit line: %1 is the person who wrote the program.</extracomment>
        <translation>プログラミング: %1</translation>
    </message>
    <message>
        <source>Offsets: %1</source>
        <extracomment>A credit line: %1 is the person who found where in a save state the values lie (their byte offsets). Two e-mail rows follow lower down, so a word that could read as this person&apos;s addresses misleads.</extracomment>
        <translation>解析: %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <extracomment>The caption of the row with the makers&apos; web address.</extracomment>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Save State Editor</source>
        <extracomment>The kind of program, shown under its name.</extracomment>
        <translation>セーブステートエディター</translation>
    </message>
    <message>
        <source>Release #%1</source>
        <extracomment>A counter of the program&apos;s releases, this being the third; not the version, which the window shows above (&quot;v1.00&quot;).</extracomment>
        <translation>リリース %1</translation>
    </message>
    <message>
        <source>Thanks to %1 for finding where the values are kept.</source>
        <extracomment>%1 is the person credited as &quot;Offsets&quot; above.</extracomment>
        <translation>値の場所を見つけた %1 さんに感謝します。</translation>
    </message>
    <message>
        <source>Thanks to %1 for testing every release.</source>
        <extracomment>%1 is a person&apos;s first name.</extracomment>
        <translation>毎回のリリースをテストした %1 さんに感謝します。</translation>
    </message>
    <message>
        <source>Email:</source>
        <extracomment>The caption of a row with an e-mail address.</extracomment>
        <translation>メール:</translation>
    </message>
</context>
<context>
    <name>korvane::CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Edits the Beans and the hit points of a Korvane - Quellmark save state.</source>
        <translation>Korvane - Quellmark のセーブステートのマメと体力を編集します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The save state to open, as File &gt; Load would.</source>
        <translation>開くセーブステート（［ファイル］→［読み込み］と同じ）。</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The file in the usage line of --help, which may be left out.</extracomment>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [file]</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;; the words in brackets are what may follow it.</extracomment>
        <translation>使い方: %1 [オプション] [ファイル]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s command, &quot;korvane-editor&quot;.</extracomment>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>one save state at a time, not %1.</source>
        <extracomment>Follows &quot;korvane-editor: &quot; when more than one file was given; %1 is how many (2 or more).</extracomment>
        <translation>一度に開けるセーブステートは 1 つだけです（%1 個が指定されました）。</translation>
    </message>
</context>
<context>
    <name>korvane::EditorMessage</name>
    <message>
        <source>The file may not hold the new values.</source>
        <translation>ファイルに新しい値が書き込まれていない可能性があります。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be read: you don&apos;t have permission to open it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>ファイル「%1」を読み込めません。開く権限がありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be written: it is read-only, or you don&apos;t have permission to change it.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>ファイル「%1」に書き込めません。読み取り専用か、変更する権限がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a save state.</source>
        <extracomment>%1 is the folder&apos;s name, as the user gave it.</extracomment>
        <translation>「%1」はフォルダーで、セーブステートではありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be opened: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not open it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>ファイル「%1」を開けません（%2）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file, so it can&apos;t be a save state.</source>
        <extracomment>%1 is the name of a device, a pipe or a socket.</extracomment>
        <translation>「%1」は通常のファイルではないため、セーブステートではありえません。</translation>
    </message>
    <message>
        <source>Unpack it first, then load the save state inside it.</source>
        <translation>先にアーカイブを展開してから、中のセーブステートを読み込んでください。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not read it, a phrase that ends the sentence (&quot;the disk or its connection reported ...&quot;).</extracomment>
        <translation>ファイル「%1」を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 why the system could not write it, a phrase that ends the sentence (&quot;there is no space left on the disk&quot;).</extracomment>
        <translation>ファイル「%1」への保存に失敗しました（%2）。</translation>
    </message>
    <message>
        <source>Saving into the file &quot;%1&quot; failed: another program cut it short or changed its length while it was being saved.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>ファイル「%1」への保存に失敗しました。保存中に別のプログラムがファイルを切り詰めたか、長さを変えました。</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a NUL character, so it names no file.</source>
        <extracomment>%1 is the name given, with the NUL shown as a symbol.</extracomment>
        <translation>名前「%1」には NUL 文字が含まれているため、どのファイルも指しません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not begin as a save state does.</source>
        <extracomment>%1 is the file&apos;s name. A question follows two lines below.</extracomment>
        <translation>ファイル「%1」の先頭はセーブステートの形式ではありません。</translation>
    </message>
    <message>
        <source>Load it anyway?</source>
        <translation>それでも読み込みますか？</translation>
    </message>
    <message>
        <source>Save the values shown into it anyway?</source>
        <translation>それでも表示中の値を保存しますか？</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the editor loaded or last saved it: another program has written into it.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>ファイル「%1」は、エディターが読み込んだか最後に保存した後で変更されています。別のプログラムが書き込みました。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is on another computer.</source>
        <extracomment>%1 is the address dropped onto the window (file://host/...).</extracomment>
        <translation>ファイル「%1」は別のコンピューターにあります。</translation>
    </message>
    <message>
        <source>The editor opens save states on this computer only.</source>
        <translation>エディターはこのコンピューター上のセーブステートしか開けません。</translation>
    </message>
    <message>
        <source>A value is out of its range, so nothing was saved into the file &quot;%1&quot;.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>値が範囲外のため、ファイル「%1」には何も保存されませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be used.</source>
        <extracomment>%1 is the file&apos;s name, as the user gave it.</extracomment>
        <translation>ファイル「%1」は使用できません。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存されませんでした。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is an archive %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the archive&apos;s format, as the phrases &quot;in the %1 format&quot; (archive) word it: &quot;in the tar format&quot;.</extracomment>
        <translation>ファイル「%1」はセーブステートではありません。%2のアーカイブです。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a save state: it is compressed %2.</source>
        <extracomment>%1 is the file&apos;s name; %2 names the compression&apos;s format, as the phrases &quot;in the %1 format&quot; (compressed) word it: &quot;in the gzip format&quot;.</extracomment>
        <translation>ファイル「%1」はセーブステートではありません。%2で圧縮されています。</translation>
    </message>
    <message>
        <source>Decompress it first, then load the save state inside it.</source>
        <translation>先に解凍してから、中のセーブステートを読み込んでください。</translation>
    </message>
    <message numerus="yes">
        <source>Save would change %Ln bytes at fixed places in it, which damages any other kind of file.</source>
        <extracomment>%n is how many bytes Save would change (5); &quot;it&quot; is the file named in the line above.</extracomment>
        <translation>
            <numerusform>保存すると固定位置の %Ln バイトが書き換えられるため、セーブステート以外のファイルなら壊れてしまいます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file holds the new values, but they may not have reached the disk.</source>
        <translation>ファイルには新しい値が入っていますが、ディスクに書き込まれていない可能性があります。</translation>
    </message>
    <message>
        <source>%1: saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the word must agree with.</extracomment>
        <translation>%1: 保存済み</translation>
    </message>
    <message>
        <source>%1: not saved</source>
        <extracomment>A line of a list after &quot;Only some of the new values were saved.&quot;: %1 is a field&apos;s caption (&quot;Player 1 HP&quot;, &quot;Beans&quot;), which the words must agree with.</extracomment>
        <translation>%1: 未保存</translation>
    </message>
    <message>
        <source>Only some of the new values were saved.</source>
        <translation>新しい値の一部だけが保存されました。</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: two formats that a file&apos;s first bytes can&apos;t tell apart (&quot;Zstandard&quot;, &quot;LZ4&quot;).</extracomment>
        <translation>%1 または %2 形式</translation>
    </message>
    <message>
        <source>in the %1 or the %2 format</source>
        <comment>compressed</comment>
        <translation>%1 または %2 形式</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: the older form of the format %1 (&quot;LZ4&quot;), which its tool still reads.</extracomment>
        <translation>%1 の旧形式</translation>
    </message>
    <message>
        <source>in the legacy %1 format</source>
        <comment>compressed</comment>
        <translation>%1 の旧形式</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is the format (&quot;SZDD&quot;), %2 its maker (&quot;Microsoft&quot;).</extracomment>
        <translation>%2 の %1 形式</translation>
    </message>
    <message>
        <source>in %2&apos;s %1 format</source>
        <comment>compressed</comment>
        <translation>%2 の %1 形式</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is a program (&quot;compress&quot;), %2 its format, known by its files&apos; extension (&quot;.Z&quot;).</extracomment>
        <translation>%1 プログラムの %2 形式</translation>
    </message>
    <message>
        <source>in the %2 format of the %1 program</source>
        <comment>compressed</comment>
        <translation>%1 プログラムの %2 形式</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>archive</comment>
        <extracomment>Names the format in &quot;it is an archive %2&quot;: %1 is its name (&quot;tar&quot;, &quot;ZIP&quot;), which stays as it is.</extracomment>
        <translation>%1 形式</translation>
    </message>
    <message>
        <source>in the %1 format</source>
        <comment>compressed</comment>
        <translation>%1 形式</translation>
    </message>
    <message>
        <source>there is no space left on the disk</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>the disk or its connection reported an input/output error</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>ディスクまたはその接続で入出力エラーが発生しました</translation>
    </message>
    <message>
        <source>the disk that holds it can only be read</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>ファイルのあるディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>you don&apos;t have permission to do that</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>この操作を行う権限がありません</translation>
    </message>
    <message>
        <source>the file no longer exists</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>ファイルがもう存在しません</translation>
    </message>
    <message>
        <source>the file is too large for the system</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>ファイルがシステムで扱える大きさを超えています</translation>
    </message>
    <message>
        <source>the system interrupted it</source>
        <extracomment>Why a file could not be saved, read or opened: ends a sentence after its colon (&quot;Saving into the file &quot;a.zs1&quot; failed: %2.&quot;), which adds the full stop.</extracomment>
        <translation>システムによって操作が中断されました</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; is too short to be a save state:
it is %Ln bytes long, and a save state is at least %2 bytes long.</source>
        <extracomment>One sentence over two lines: %1 is the file&apos;s name, %n its size in bytes, %2 the least size of a save state.</extracomment>
        <translation>
            <numerusform>ファイル「%1」はセーブステートとしては小さすぎます。
サイズは %Ln バイトですが、セーブステートには %2 バイト以上が必要です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please load a Korvane File or
im gonna go Super Saiya-jin on your ass.</source>
        <extracomment>What File &gt; Load says when no file was chosen: a joke between players, one sentence over two lines, rough and informal.</extracomment>
        <translation>Korvane のファイルを読み込んでくれ。
さもないとスーパーサイヤ人になってぶっ飛ばすぞ！</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; now leads to a different file from the one the editor loaded.</source>
        <extracomment>%1 is the file&apos;s name: a link changed, or another file was renamed over it, since the editor loaded it.</extracomment>
        <translation>名前「%1」は、エディターが読み込んだファイルとは別のファイルを指しています。</translation>
    </message>
</context>
<context>
    <name>korvane::EditorWindow</name>
    <message>
        <source>Loaded %1.</source>
        <extracomment>Told to a screen reader once File &gt; Load has shown a save state&apos;s values; %1 is the file&apos;s name without its folder.</extracomment>
        <translation>%1 を読み込みました。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <extracomment>Told to a screen reader once File &gt; Save has written the values shown.</extracomment>
        <translation>保存しました。</translation>
    </message>
</context>
<context>
    <name>korvane::FieldBox</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A box&apos;s range as a screen reader says it after its value: %1 is the least value, %2 the greatest (&quot;1 to 32767&quot;).</extracomment>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>korvane::MainForm</name>
    <message>
        <source>Save state values</source>
        <translation>セーブステートの値</translation>
    </message>
    <message>
        <source>Korvane - Quellmark picture</source>
        <translation>Korvane - Quellmark の画像</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Ends the program.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s entry that opens the window about the program.</extracomment>
        <translation>Korvane - Quellmark について</translation>
    </message>
    <message>
        <source>Player 1 HP</source>
        <translation>1P 体力</translation>
    </message>
    <message>
        <source>Player 2 HP</source>
        <translation>2P 体力</translation>
    </message>
    <message>
        <source>Beans</source>
        <translation>マメ</translation>
    </message>
    <message>
        <source>%1, the most Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1、1P 体力の上限です</translation>
    </message>
    <message>
        <source>%1, the least Player 1 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 1 HP).</extracomment>
        <translation>%1、1P 体力の下限です</translation>
    </message>
    <message>
        <source>%1, the most Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1、2P 体力の上限です</translation>
    </message>
    <message>
        <source>%1, the least Player 2 HP can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Player 2 HP).</extracomment>
        <translation>%1、2P 体力の下限です</translation>
    </message>
    <message>
        <source>%1, the most Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its greatest value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1、マメの上限です</translation>
    </message>
    <message>
        <source>%1, the least Beans can hold</source>
        <extracomment>Said by a screen reader when the box was held at its least value: %1 is that value, a number, and the sentence names the field (Beans).</extracomment>
        <translation>%1、マメの下限です</translation>
    </message>
</context>
<context>
    <name>korvane::MenuSpeech</name>
    <message>
        <source>%1 menu</source>
        <extracomment>Said by a screen reader as a menu opens: %1 is the menu&apos;s name (&quot;File&quot;, &quot;Help&quot;), without its access key.</extracomment>
        <translation>%1メニュー</translation>
    </message>
</context>
<context>
    <name>korvane::OpenFileDialog</name>
    <message>
        <source>Open a Korvane - Quellmark .zs* file</source>
        <extracomment>The Open dialog&apos;s title: the game&apos;s name stays as it is, and a title begins with its words, not with the pattern.</extracomment>
        <translation>Korvane - Quellmark の .zs* ファイルを開く</translation>
    </message>
    <message>
        <source>ZSNES Save State (*.zs*)</source>
        <extracomment>The patterns in parentheses stay as they are.</extracomment>
        <translation>ZSNES セーブステート (*.zs*)</translation>
    </message>
    <message>
        <source>ZSNES save state</source>
        <extracomment>The Open dialog&apos;s Type column for a save state, as the desktop&apos;s file type describes one.</extracomment>
        <translation>ZSNES セーブステート</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The Open dialog&apos;s Type column for a folder, where the desktop has no word of its own in the user&apos;s language.</extracomment>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>korvane::PlatformFailure</name>
    <message>
        <source>cannot open a window: this is a Wayland session and Qt&apos;s Wayland plugin is missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), or start the editor in an X11 session.</source>
        <translation>ウィンドウを開けません。Wayland セッションですが、Qt の Wayland プラグインがありません。qt6-wayland パッケージをインストールする（sudo apt-get install qt6-wayland）か、X11 セッションでエディターを起動してください。</translation>
    </message>
    <message>
        <source>cannot open a window: no display was found. Start the editor from a desktop session, where DISPLAY or WAYLAND_DISPLAY names the display.</source>
        <translation>ウィンドウを開けません。ディスプレイが見つかりません。DISPLAY か WAYLAND_DISPLAY がディスプレイを示すデスクトップセッションからエディターを起動してください。</translation>
    </message>
    <message>
        <source>cannot open a window: the display could not be reached (Qt says why above).</source>
        <translation>ウィンドウを開けません。ディスプレイに接続できませんでした（理由は上の Qt のメッセージを参照）。</translation>
    </message>
</context>
</TS>
