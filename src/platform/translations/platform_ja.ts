<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>tarnix::Album</name>
    <message>
        <source>The album cannot be created.</source>
        <translation>アルバムを作成できません。</translation>
    </message>
    <message>
        <source>The album cannot be written.</source>
        <translation>アルバムに書き込めません。</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>画像を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>画像を変換できませんでした。</translation>
    </message>
</context>
<context>
    <name>tarnix::PictureFileLimits</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>画像が大きすぎます。</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>このファイルは画像ではありません。</translation>
    </message>
    <message>
        <source>The picture is damaged.</source>
        <translation>画像が壊れています。</translation>
    </message>
</context>
<context>
    <name>tarnix::WebClient</name>
    <message>
        <source>The connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Not a web address: %1</source>
        <translation>ウェブアドレスではありません: %1</translation>
    </message>
</context>
</TS>
