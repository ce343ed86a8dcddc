<?php
// The statistics endpoint's three actions in PHP over the same SQLite tables as
// zintra-stats, as a comparison for the load benchmark. The file and its sync
// mode come from the php-fpm pool's environment.
$db = new PDO('sqlite:' . getenv('ZINTRA_PHP_DB'), null, null,
              [PDO::ATTR_PERSISTENT => true, PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION]);
$db->exec('PRAGMA busy_timeout=5000');
$db->exec('PRAGMA synchronous=' . (getenv('ZINTRA_PHP_SYNC') === 'OFF' ? 'OFF' : 'FULL'));

function refuse($why) {
    http_response_code(400);
    header('Content-Type: text/plain');
    echo $why;
    exit;
}

function name_field($field) {
    $value = $_POST[$field] ?? null;
    if (!is_string($value) || !preg_match('/^_?[A-Za-z][A-Za-z0-9_]{0,63}$/', $value)) {
        refuse("bad $field");
    }
    return $value;
}

function device_field() {
    $value = $_POST['device'] ?? null;
    if (!is_string($value) || !preg_match('/^[\x20-\x7e]{0,64}$/', $value)) {
        refuse('bad device');
    }
    return $value;
}

function add_count($db, $table, $field, $device, $amount) {
    $db->prepare('INSERT INTO counters(tbl, field, device, count) VALUES(?, ?, ?, ?)'
                 . ' ON CONFLICT(tbl, field, device) DO UPDATE SET count = count + excluded.count')
       ->execute([$table, $field, $device, $amount]);
    header('Content-Type: text/plain');
    echo 'OK';
}

switch ($_POST['action'] ?? '') {
case 'wk_AddAmount':
    $table = name_field('table');
    $field = name_field('field');
    $device = device_field();
    $amount = $_POST['amount'] ?? '';
    if (!is_string($amount) || !preg_match('/^-?[0-9]{1,10}$/', $amount)
        || (int)$amount > 2147483647 || (int)$amount < -2147483648) {
        refuse('bad amount');
    }
    add_count($db, $table, $field, $device, (int)$amount);
    break;
case 'wk_GetDataBaseValue':
    $table = name_field('table');
    $field = name_field('field');
    $device = device_field();
    $query = $db->prepare('SELECT value FROM vals WHERE tbl = ? AND field = ? AND device IN (?, \'\')'
                          . ' ORDER BY device = \'\' LIMIT 1');
    $query->execute([$table, $field, $device]);
    header('Content-Type: text/plain');
    echo (string)$query->fetchColumn();
    break;
case 'wk_IncreaseChapter':
    add_count($db, '_Chapters', name_field('chapter'), '', 1);
    break;
default:
    refuse('unknown action');
}
