<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>UpdateOverlay</name>
    <message>
        <source>The update failed</source>
        <translation>更新できませんでした</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tarnix::DatabaseDownloader</name>
    <message>
        <source>Contacting Server...</source>
        <translation>サーバーに接続中...</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>Version Check...</source>
        <translation>バージョンを確認中...</translation>
    </message>
    <message>
        <source>Up To Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>データベースがありません</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>tarnix::LiveUpdate</name>
    <message>
        <source>Download Complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Contacting Server...</source>
        <translation>サーバーに接続中...</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read</source>
        <translation>サーバーの応答を読み取れません</translation>
    </message>
    <message>
        <source>Version Check %1</source>
        <translation>バージョン確認 %1</translation>
    </message>
    <message>
        <source>Version Check...</source>
        <translation>バージョンを確認中...</translation>
    </message>
    <message>
        <source>Up To Date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Loading Database</source>
        <translation>データベースを読み込み中</translation>
    </message>
    <message>
        <source>Database Missing</source>
        <translation>データベースがありません</translation>
    </message>
    <message>
        <source>Loading Database Failed</source>
        <translation>データベースを読み込めませんでした</translation>
    </message>
    <message>
        <source>Loading Last Database</source>
        <translation>前回のデータベースを読み込み中</translation>
    </message>
    <message>
        <source>Updating max levels</source>
        <translation>レベル上限を更新中</translation>
    </message>
    <message>
        <source>Populating Special Agents</source>
        <translation>スペシャルエージェントを準備中</translation>
    </message>
</context>
<context>
    <name>tarnix::UpdatePanel</name>
    <message>
        <source>Final Stage</source>
        <translation>最終段階</translation>
    </message>
    <message>
        <source>Writing Bytes</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Downloading Live Update...</source>
        <translation>ライブアップデートをダウンロード中...</translation>
    </message>
    <message>
        <source>File Ready</source>
        <translation>ファイルの準備ができました</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Database %1</source>
        <translation>データベース %1</translation>
    </message>
    <message>
        <source>Loading Database Failed</source>
        <translation>データベースを読み込めませんでした</translation>
    </message>
</context>
</TS>
