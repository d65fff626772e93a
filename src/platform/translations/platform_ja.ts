<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
